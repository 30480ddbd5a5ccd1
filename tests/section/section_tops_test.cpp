#include "section/section_tops.h"

#include <gtest/gtest.h>

#include "common/user_error.h"
#include "section/section_fixtures.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

using test_support::fixture_well;
using test_support::TempFolder;
using test_support::write_file;

std::string failure_of(const std::function<void()>& read) {
    try {
        read();
    } catch (const UserError& error) {
        return error.what();
    }
    return "(no failure)";
}

TEST(TopAliases, MergeSpellingsOfOneTopLetterCaseAndBlanksAside) {
    const TempFolder folder;
    write_file(folder / "aliases.csv", "Alias,Name\nTop Brent,Brent\n\nBRENT_TOP, Brent \n");
    const TopAliases aliases = read_top_aliases(folder / "aliases.csv");
    EXPECT_EQ(aliased_top_name(aliases, "top  brent"), "Brent");
    EXPECT_EQ(aliased_top_name(aliases, "brent_top"), "Brent");
    EXPECT_EQ(aliased_top_name(aliases, " Ness "), "Ness");  // no alias: itself, trimmed
    EXPECT_EQ(name_key(" Top\tBrent "), "topbrent");
}

TEST(TopAliases, AFaultyAliasTableIsOneSentenceNamingTheRow) {
    const TempFolder folder;
    struct Case {
        const char* text;
        const char* sentence;
    } cases[] = {
        {"a,b,c\n", "Alias table aliases.csv row 1 has 3 columns; expected 2 (alias, name)."},
        {"Top Brent,Brent\n ,Ness\n",
         "Alias table aliases.csv row 2: the alias or the name is "
         "empty."},
        {"Top Brent,Brent\nTOP BRENT,Ness\n",
         "Alias table aliases.csv row 2 gives 'TOP BRENT' the name 'Ness', and row 1 the name "
         "'Brent'."},
    };
    for (const Case& c : cases) {
        write_file(folder / "aliases.csv", c.text);
        EXPECT_EQ(failure_of([&] { read_top_aliases(folder / "aliases.csv"); }), c.sentence);
    }
}

TEST(TopsTable, ReadsWellNameAndDepthByTheHeaderInAnyOrderWithAnOptionalColour) {
    const TempFolder folder;
    write_file(folder / "tops.csv",
               "Surface;MD (ft);Well Name;Colour\nBrent;1200,5;Alpha 1;#FF0000\nNess;1300;Beta;\n");
    const std::vector<TableTop> rows = read_tops_table(folder / "tops.csv");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (TableTop{"Alpha 1", {"Brent", 1200.5}, RgbColor{255, 0, 0}, 2}));
    EXPECT_EQ(rows[1], (TableTop{"Beta", {"Ness", 1300.0}, std::nullopt, 3}));
    write_file(folder / "plain.csv", "Alpha 1,Brent,1200\n");  // no header: well, name, depth
    EXPECT_EQ(read_tops_table(folder / "plain.csv"),
              (std::vector<TableTop>{{"Alpha 1", {"Brent", 1200.0}, std::nullopt, 1}}));
}

TEST(TopsTable, AFaultyRowIsOneSentenceNamingIt) {
    const TempFolder folder;
    struct Case {
        const char* text;
        const char* sentence;
    } cases[] = {
        {"A,Brent\n", "Tops table row 1 has 2 columns; expected 3 (well, name, depth)."},
        {"Well,Top,MD,Color\nA,Brent,10\n",
         "Tops table row 2 has 3 columns; expected 4 (as the "
         "header)."},
        {" ,Brent,10\n", "Tops table row 1: the well is empty."},
        {"A, ,10\n", "Tops table row 1: the name is empty."},
        {"A,Brent, \n", "Tops table row 1: the depth is empty."},
        {"A,Brent,deep\n", "Tops table row 1: the depth 'deep' is not a finite number."},
        {"Well,Top,MD,Color\nA,Brent,10,red\n",
         "Tops table row 2: the colour 'red' is not written as #rrggbb."},
        {"Well,Top,MD\n", "The tops table holds no tops."},
        {"A|Brent|10\n",
         "The tops CSV separates its columns with '|'; use commas, semicolons or "
         "tabs."},
    };
    for (const Case& c : cases) {
        write_file(folder / "tops.csv", c.text);
        EXPECT_EQ(failure_of([&] { read_tops_table(folder / "tops.csv"); }), c.sentence) << c.text;
    }
}

// Three wells told apart by UWI, by well name and by file stem only.
std::vector<SectionWell> three_wells() {
    return {fixture_well("north.las", {"FT", 1000, 1100, 10, " WELL. North 1 :\n UWI. 100/01 :\n"},
                         {{"Own", 1010.0}}),
            fixture_well("middle.las", {"FT", 1000, 1100, 10, " WELL. Middle :\n API. 42-1 :\n"}),
            fixture_well("SOUTH.las", {"FT", 1000, 1100, 10, " WELL. UNKNOWN :\n"})};
}

TEST(SectionTops, ATableWellIsMatchedByUwiOrApiThenWellNameThenFileStem) {
    const std::vector<SectionWell> wells = three_wells();
    struct Case {
        const char* cell;
        std::vector<std::size_t> expected;
    } cases[] = {
        {"100/01", {0}}, {"42 - 1", {1}}, {"north 1", {0}}, {"MIDDLE", {1}},
        {"south", {2}},  {"north", {0}},  {"unknown", {}},  {"West", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wells_named(wells, c.cell), c.expected) << c.cell;
    }
    // A UWI match outranks another well whose name is the same text.
    std::vector<SectionWell> clash = three_wells();
    clash[1] = fixture_well("x.las", {"FT", 1000, 1100, 10, " WELL. 100/01 :\n"});
    EXPECT_EQ(wells_named(clash, "100/01"), (std::vector<std::size_t>{0}));
}

TEST(SectionTops, TableRowsReplaceTheTopsOfTheWellsTheyNameAndOthersKeepTheirOwn) {
    std::vector<SectionWell> wells = three_wells();
    const std::vector<TableTop> table{{"middle", {"Top Brent", 1050.0}, RgbColor{1, 2, 3}, 2},
                                      {"West", {"Brent", 10.0}, std::nullopt, 3},
                                      {"south", {"BRENT_TOP", 1060.0}, std::nullopt, 4},
                                      {"west", {"Ness", 20.0}, std::nullopt, 5},
                                      {"Middle", {"Ness", 1070.0}, std::nullopt, 6}};
    const TopAliases aliases{{{"topbrent", "Brent"}, {"brent_top", "Brent"}, {"own", "Own"}}};
    const TableTops result = assign_section_tops(wells, table, aliases);
    EXPECT_EQ(wells[0].tops, (std::vector<FormationTop>{{"Own", 1010.0}}));
    EXPECT_EQ(wells[1].tops, (std::vector<FormationTop>{{"Brent", 1050.0}, {"Ness", 1070.0}}));
    EXPECT_EQ(wells[2].tops, (std::vector<FormationTop>{{"Brent", 1060.0}}));
    EXPECT_EQ(result.colors, (std::map<std::string, RgbColor>{{"brent", RgbColor{1, 2, 3}}}));
    EXPECT_EQ(result.notes,
              (Notes{{"West",
                      "No well of the section is named so; its 2 tops table rows are left "
                      "out."}}));
}

}  // namespace
}  // namespace strata
