// `stratareel-cli section`: its command line in-process, and a run on small wells in a temporary
// folder that writes the PDF and the section file, or on a fault writes nothing.

#include "cli/section_command.h"

#include <gtest/gtest.h>

#include "cli/section_arguments.h"
#include "cli/usage_error.h"
#include "section/section_fixtures.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata::cli {
namespace {

namespace fs = std::filesystem;

TEST(SectionArguments, ReadsEveryChoiceOfASection) {
    const SectionOptions options = parse_section_arguments(
        {"A.las",  "B.las",   "--datum",   "Brent",     "--above", "50",         "--below",
         "120.5",  "--scale", "10",        "--unit",    "m",       "--template", "triple-combo",
         "--tops", "t.csv",   "--aliases", "a.csv",     "--gap",   "1.5",        "--leave-out",
         "-o",     "out",     "--save",    "north.json"});
    const SectionRequest& request = options.request;
    EXPECT_EQ(request.wells, (std::vector<fs::path>{"A.las", "B.las"}));
    EXPECT_EQ(request.datum, (SectionDatum{DatumKind::Top, "Brent"}));
    EXPECT_EQ(request.above, 50.0);
    EXPECT_EQ(request.below, 120.5);
    EXPECT_EQ(request.vertical_scale, 10);
    EXPECT_EQ(request.depth_unit, DepthUnit::Metres);
    EXPECT_EQ(request.log_template, "triple-combo");
    EXPECT_EQ(request.tops_table, fs::path("t.csv"));
    EXPECT_EQ(request.alias_table, fs::path("a.csv"));
    EXPECT_EQ(request.spacing.gap_inches, 1.5);
    EXPECT_TRUE(request.leave_out_unhung);
    EXPECT_EQ(request.name, "north");  // the saved section file's stem
    EXPECT_EQ(options.out_dir, fs::path("out"));
    EXPECT_EQ(parse_section_arguments({"A.las", "B.las", "--datum", "elevation", "-o", "x"})
                  .request.datum.kind,
              DatumKind::Elevation);
}

TEST(SectionArguments, ReadsTheSheetThePageBoundAndTheZone) {
    struct Case {
        std::vector<std::string> words;
        SectionPaper paper;
    };
    const std::vector<Case> cases{
        {{}, SectionPaper{}},
        {{"--paper", "tabloid"}, {SectionSheet::Tabloid, std::nullopt, TilePaper::Letter, 50}},
        {{"--paper", "a3"}, {SectionSheet::A3, std::nullopt, TilePaper::Letter, 50}},
        {{"--paper", "roll"}, {SectionSheet::Roll, std::nullopt, TilePaper::Letter, 50}},
        {{"--paper", "roll:36"}, {SectionSheet::Roll, 36.0, TilePaper::Letter, 50}},
        {{"--tiles", "a4", "--max-pages", "120"},
         {SectionSheet::Tiles, std::nullopt, TilePaper::A4, 120}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"A.las", "B.las", "--datum", "depth", "-o", "x"};
        args.insert(args.end(), c.words.begin(), c.words.end());
        EXPECT_EQ(parse_section_arguments(args).request.paper, c.paper) << args.back();
    }
    const SectionRequest zoned =
        parse_section_arguments(
            {"A.las", "B.las", "--datum", "depth", "-o", "x", "--zone", "Top Brent:Ness:#00a0ff"})
            .request;
    EXPECT_EQ(zoned.zone, (ZoneShading{"Top Brent", "Ness", RgbColor{0, 160, 255}}));
    const SectionRequest pale = parse_section_arguments({"A.las", "B.las", "--datum", "depth", "-o",
                                                         "x", "--zone", "Brent:Ness"})
                                    .request;
    ASSERT_TRUE(pale.zone);
    EXPECT_EQ(pale.zone->top, "Brent");
    EXPECT_EQ(pale.zone->base, "Ness");
}

TEST(SectionArguments, RefusesAMalformedCommandLineWithOneSentence) {
    struct Case {
        std::vector<std::string> args;
        std::string sentence;
    };
    const std::vector<Case> cases{
        {{"A.las", "B.las", "-o", "x"}, "section needs a datum: --datum TOP|elevation|depth"},
        {{"A.las", "B.las", "--datum", "depth"}, "section needs an output folder: -o FOLDER"},
        {{"--datum", "depth", "-o", "x"}, "section needs the LAS files of its wells"},
        {{"A.las", "--datum"}, "option --datum needs a value"},
        {{"A.las", "--colour", "red"}, "unknown option --colour"},
        {{"A.las", "--above", "ten"}, "--above needs a number, not 'ten'"},
        {{"A.las", "--scale", "2.5"}, "--scale needs a whole number, not '2.5'"},
        {{"A.las", "--unit", "yd"}, "--unit takes ft or m, not 'yd'"},
        {{"A.las", "--gap", "0"}, "--gap needs a positive number of inches, not '0'"},
        {{"A.las", "--spacing", "even"}, "--spacing takes fixed or proportional, not 'even'"},
        {{"s.json", "--datum", "depth"},
         "--datum cannot stand beside a section file, which holds the section's choices"},
        {{"A.las", "--paper", "letter"},
         "--paper takes tabloid, a3, roll or roll:W with W from 8.5 to 44 inches (a section on "
         "Letter or A4 is printed with --tiles), not 'letter'"},
        {{"A.las", "--paper", "roll:50"},
         "--paper takes tabloid, a3, roll or roll:W with W from 8.5 to 44 inches (a section on "
         "Letter or A4 is printed with --tiles), not 'roll:50'"},
        {{"A.las", "--paper", "roll:wide"}, "--paper needs a number, not 'wide'"},
        {{"A.las", "--tiles", "a5"}, "--tiles takes letter or a4, not 'a5'"},
        {{"A.las", "--tiles", "a4", "--paper", "a3"},
         "--paper and --tiles each choose the sheet; give one of them"},
        {{"A.las", "--max-pages", "0"}, "--max-pages needs a whole number above zero, not '0'"},
        {{"A.las", "--zone", "Brent"}, "--zone takes TOP:BASE or TOP:BASE:#rrggbb, not 'Brent'"},
        {{"A.las", "--zone", "Brent:Ness:yellow"},
         "--zone takes TOP:BASE or TOP:BASE:#rrggbb, not 'Brent:Ness:yellow'"},
        {{"A.las", "--zone", ":Ness"}, "--zone takes TOP:BASE or TOP:BASE:#rrggbb, not ':Ness'"},
        {{"s.json", "--tiles", "letter"},
         "--tiles cannot stand beside a section file, which holds the section's choices"},
    };
    for (const Case& c : cases) {
        try {
            parse_section_arguments(c.args);
            ADD_FAILURE() << "accepted: " << c.sentence;
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(), c.sentence);
        }
    }
}

TEST(SectionCommand, WritesThePdfAndTheSectionFileAndDrawsTheFileAgain) {
    const test_support::TempFolder folder;
    test_support::write_file(folder / "A.las", test_support::las_text({"FT", 1000, 1500, 5}));
    test_support::write_file(folder / "B.las", test_support::las_text({"M", 300, 460, 1}));
    const fs::path out = folder / "out";
    EXPECT_EQ(run_section_command({(folder / "A.las").string(), (folder / "B.las").string(),
                                   "--datum", "depth", "-o", out.string(), "--save",
                                   (folder / "north.json").string()}),
              0);
    EXPECT_TRUE(fs::exists(out / "north.pdf"));
    EXPECT_TRUE(fs::exists(out / "north.html"));
    ASSERT_TRUE(fs::exists(folder / "north.json"));
    fs::remove(out / "north.pdf");
    EXPECT_EQ(run_section_command({(folder / "north.json").string(), "-o", out.string()}), 0);
    EXPECT_TRUE(fs::exists(out / "north.pdf"));
}

TEST(SectionCommand, FailsWithNothingWrittenWhenAWellLacksTheDatumTop) {
    const test_support::TempFolder folder;
    test_support::write_file(folder / "A.las", test_support::las_text({}));
    test_support::write_file(folder / "B.las", test_support::las_text({}));
    const fs::path out = folder / "out";
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_section_command({(folder / "A.las").string(), (folder / "B.las").string(),
                                   "--datum", "Brent", "-o", out.string()}),
              1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "A.las has no top named Brent.\n");
    EXPECT_FALSE(fs::exists(out / "section.pdf"));
    EXPECT_FALSE(fs::exists(out / "section.html"));
}

}  // namespace
}  // namespace strata::cli
