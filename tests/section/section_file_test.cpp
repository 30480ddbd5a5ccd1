#include "section/section_file.h"

#include <gtest/gtest.h>

#include "common/user_error.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::TempFolder;
using test_support::write_file;

// A request making every choice, its files in and beside `folder`.
SectionRequest every_choice(const fs::path& folder) {
    SectionRequest request;
    request.name = "North Sea line";
    request.wells = {folder / "wells" / "A.las", folder / "B.las",
                     (folder.parent_path() / "other" / "C.las").lexically_normal()};
    request.datum = {DatumKind::Top, "Brent"};
    request.above = 50.0;
    request.below = 250.5;
    request.depth_unit = DepthUnit::Metres;
    request.vertical_scale = 500;
    request.log_template = (folder / "templates" / "mine.json").string();
    request.tops_table = folder / "tops.csv";
    request.alias_table = folder / "aliases.csv";
    request.spacing = {SpacingKind::Proportional, 1.25, 0.75};
    request.leave_out_unhung = true;
    request.zone = ZoneShading{"Brent", "Ness", RgbColor{255, 204, 0}};
    request.paper = {SectionSheet::Tiles, 36.0, TilePaper::A4, 120};
    return request;
}

TEST(SectionFile, ReadsBackTheRequestItSavedWithPathsRelativeToItself) {
    const TempFolder folder;
    for (SectionRequest request : {every_choice(folder.path()), SectionRequest{}}) {
        if (request.wells.empty()) {
            request.wells = {folder / "A.las", folder / "B.las"};
            request.log_template = "triple-combo";  // a shipped template stays a name
        }
        save_section_file(folder / "line.json", request);
        EXPECT_EQ(read_section_file(folder / "line.json"), request);
    }
    const std::string text = read_file(folder / "line.json");
    EXPECT_NE(text.find("\"wells\": [\n        \"A.las\",\n        \"B.las\"\n    ]"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"template\": \"triple-combo\""), std::string::npos) << text;
    EXPECT_EQ(text.find("max_pages"), std::string::npos) << "the default bound is not written";

    // The folder moved whole reads the same wells in their new place.
    save_section_file(folder / "line.json", every_choice(folder.path()));
    const std::string saved = read_file(folder / "line.json");
    EXPECT_NE(saved.find("\"wells/A.las\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"../other/C.las\""), std::string::npos) << saved;
    fs::create_directories(folder / "moved");
    write_file(folder / "moved" / "line.json", saved);
    EXPECT_EQ(read_section_file(folder / "moved" / "line.json").wells.front(),
              folder / "moved" / "wells" / "A.las");
}

TEST(SectionFile, RefusesEachBadMemberWithOneSentenceNamingIt) {
    const TempFolder folder;
    const std::string wells = R"("wells": ["A.las", "B.las"])";
    struct Case {
        std::string json;
        const char* sentence;
    } cases[] = {
        {"[]", "Section file s.json: it must hold one JSON object."},
        {"{" + wells + R"(, "datum": "depth", "colour": 1})",
         "Section file s.json: the member colour is not one of a section's."},
        {R"({"datum": "depth"})", "Section file s.json: the member wells is missing."},
        {R"({"wells": "A.las", "datum": "depth"})",
         "Section file s.json: the member wells must be a list of texts."},
        {R"({"wells": ["A.las"], "datum": "depth"})", "A section holds 2 to 20 wells; 1 given."},
        {"{" + wells + "}", "Section file s.json: the member datum is missing."},
        {"{" + wells + R"(, "datum": "Brent"})",
         "Section file s.json: the member datum must be top, elevation or depth."},
        {"{" + wells + R"(, "datum": "top"})",
         "Section file s.json: the member datum_top is missing."},
        {"{" + wells + R"(, "datum": "depth", "datum_top": "Brent"})",
         "Section file s.json: the member datum_top must be left out unless the datum is a top."},
        {"{" + wells + R"(, "datum": "depth", "above": "50"})",
         "Section file s.json: the member above must be a number."},
        {"{" + wells + R"(, "datum": "depth", "unit": "feet"})",
         "Section file s.json: the member unit must be ft or m."},
        {"{" + wells + R"(, "datum": "depth", "scale": 5.5})",
         "Section file s.json: the member scale must be a whole number."},
        {"{" + wells + R"(, "datum": "depth", "gap": 0})",
         "Section file s.json: the member gap must be a number of inches above zero."},
        {"{" + wells + R"(, "datum": "depth", "leave_out": "yes"})",
         "Section file s.json: the member leave_out must be true or false."},
        {"{" + wells + R"(, "datum": "depth", "zone": {"top": "A", "base": "B"}})",
         "Section file s.json: the zone: the member color is missing."},
        {"{" + wells + R"(, "datum": "depth", "zone": {"top": "A", "base": "B", "color": "red"}})",
         "Section file s.json: the zone: the member color must be written as #rrggbb."},
        {"{" + wells + R"(, "datum": "depth", "paper": "letter"})",
         "Section file s.json: the member paper must be roll, tabloid, a3 or tiles."},
        {"{" + wells + R"(, "datum": "depth", "max_pages": 0})",
         "Section file s.json: the member max_pages must be a whole number."},
    };
    for (const Case& c : cases) {
        write_file(folder / "s.json", c.json);
        try {
            read_section_file(folder / "s.json");
            ADD_FAILURE() << c.json;
        } catch (const UserError& error) {
            EXPECT_STREQ(error.what(), c.sentence) << c.json;
        }
    }
}

TEST(SectionFile, AFileThatCannotBeWrittenLeavesTheOldOneWhole) {
    const TempFolder folder;
    SectionRequest request;
    request.wells = {folder / "A.las", folder / "B.las"};
    save_section_file(folder / "s.json", request);
    const std::string before = read_file(folder / "s.json");
    request.name = std::string("bad \xFF text");  // not UTF-8: refused before writing
    EXPECT_THROW(save_section_file(folder / "s.json", request), UserError);
    EXPECT_EQ(read_file(folder / "s.json"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(SectionFile, AZoneTakesAPatternByAnyOfItsNamesAndKeepsItsKey) {
    const TempFolder folder;
    const std::string wells = R"("wells": ["A.las", "B.las"], "datum": "depth")";
    write_file(folder / "s.json", "{" + wells +
                                      R"(, "zone": {"top": "A", "base": "B", "color": "#ffcc00",
                                         "pattern": "LS"}})");
    const SectionRequest request = read_section_file(folder / "s.json");
    ASSERT_TRUE(request.zone.has_value());
    EXPECT_EQ(request.zone->pattern, "limestone");
    save_section_file(folder / "line.json", request);
    EXPECT_EQ(read_section_file(folder / "line.json"), request);
    EXPECT_NE(read_file(folder / "line.json").find("\"pattern\": \"limestone\""),
              std::string::npos);

    write_file(folder / "s.json", "{" + wells +
                                      R"(, "zone": {"top": "A", "base": "B", "color": "#ffcc00",
                                         "pattern": "moonrock"}})");
    try {
        read_section_file(folder / "s.json");
        ADD_FAILURE() << "an unknown pattern was taken";
    } catch (const UserError& error) {
        EXPECT_EQ(
            std::string(error.what())
                .rfind(
                    "Section file s.json: the zone: the member pattern must be one of anhydrite, "
                    "breccia, ",
                    0),
            0u)
            << error.what();
    }
}

}  // namespace
}  // namespace strata
