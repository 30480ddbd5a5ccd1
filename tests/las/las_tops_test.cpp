// Formation tops of LAS 3.0 files: plain tops data sets read as names and depths, anything else
// left aside without failing the well.
#include "las/las_tops.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "las/las_reader.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

// Both directories come from macros that the build has to define. The fixtures are read without a
// check that they exist, whereas the corpus may be absent.
const fs::path FIXTURES = fs::path(STRATA_TEST_DATA_DIR) / "las" / "lasio";
const fs::path CORPUS = fs::path(STRATA_SHARED_CORPUS_DIR);

// A LAS 3.0 well of two stations with `dlm` as its delimiter and `tops` (section titles and
// lines) after its log data.
std::string las30_with(const std::string& dlm, const std::string& tops) {
    // The log rows must use the delimiter that the DLM item names, so the word is turned into its
    // character: COMMA gives "1000.0,50", TAB a tab, and any other word a blank. The rows of
    // `tops` are passed through untouched, so a case has to write them with the same delimiter
    // itself.
    return " ~Version\n VERS. 3.0 : CWLS LOG ASCII STANDARD -VERSION 3.0\n WRAP. NO : One line\n"
           " DLM . " +
           dlm +
           " : Delimiter\n~Well\n NULL. -999.25 : Null value\n~Log_Definition\n"
           " DEPT.M : Depth {F}\n GR.API : Gamma ray {F}\n~Log_Data | Log_Definition\n"
           " 1000.0" +
           std::string(dlm == "COMMA" ? ","
                       : dlm == "TAB" ? "\t"
                                      : " ") +
           "50\n 1001.0" +
           std::string(dlm == "COMMA" ? ","
                       : dlm == "TAB" ? "\t"
                                      : " ") +
           "60\n" + tops;
}

// The columns run top, base, name. Cases built on this definition therefore write three fields to
// a line, and expect the unit M, which stands on the TOPT line.
const std::string DEFINITION =
    "~Tops_Definition\n TOPT.M : Top depth {F}\n TOPB.M : Base depth {F}\n"
    " TOPN. : Top name {S}\n";

TEST(LasTops, PlainDataSetsAreReadWithTheirNamesDepthsAndUnit) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<LasTop> expected;
    };
    // The expected depth is that of the top, not the base: " 602.00, 615.00 ,\"Colony, upper\""
    // gives 602.0, with the quotes gone and the comma inside them kept. The two numbered sets have
    // their columns in opposite order, so "500,First" and "Second,510" come out right only if each
    // set is read with its own definition.
    const std::vector<Case> cases = {
        {"commas, a quoted name holding a comma, a comment line",
         las30_with("COMMA", DEFINITION +
                                 "~Tops_Data | Tops_Definition\n# TOPT TOPB TOPN\n"
                                 " 545.50,602.00,Viking\n 602.00, 615.00 ,\"Colony, upper\"\n"),
         {{"Viking", 545.5, "M"}, {"Colony, upper", 602.0, "M"}}},
        {"blanks, a quoted name holding blanks",
         las30_with(
             "SPACE",
             DEFINITION + "~Tops_Data | Tops_Definition\n 615.0   655.0  \"Basal Quartz\"\n"),
         {{"Basal Quartz", 615.0, "M"}}},
        {"tabs, a name holding a blank",
         las30_with("TAB", DEFINITION + "~Tops_Data | Tops_Definition\n 615.0\t655.0\tBasal "
                                        "Quartz\n"),
         {{"Basal Quartz", 615.0, "M"}}},
        {"the name column first, mnemonics in lower case, a depth in feet",
         las30_with("COMMA",
                    "~Tops_Definition\n topn. : Name {S}\n topt.F : Top {F}\n"
                    "~Tops_Data | Tops_Definition\n Heebner Shale,2406.0\n"),
         {{"Heebner Shale", 2406.0, "F"}}},
        {"a NULL depth skips its line only",
         las30_with("COMMA", DEFINITION + "~Tops_Data | Tops_Definition\n -999.25,602.00,Lost\n"
                                          " 602.00,615.00,Colony\n"),
         {{"Colony", 602.0, "M"}}},
        {"numbered data sets, each with its definition, in file order",
         las30_with("COMMA",
                    "~Tops_Definition[1]\n TOPT.M : Top {F}\n TOPN. : Name {S}\n"
                    "~Tops_Definition[2]\n TOPN. : Name {S}\n TOPT.M : Top {F}\n"
                    "~Tops_Data[1] | Tops_Definition[1]\n 500,First\n"
                    "~Tops_Data[2] | Tops_Definition[2]\n Second,510\n"),
         {{"First", 500.0, "M"}, {"Second", 510.0, "M"}}},
        {"tops before the log data",
         " ~Version\n VERS. 3.0 : LAS\n WRAP. NO : One line\n DLM . COMMA : Delimiter\n"
         "~Well\n NULL. -999.25 : Null value\n" +
             DEFINITION +
             "~Tops_Data | Tops_Definition\n 545.5,602,Viking\n"
             "~Log_Definition\n DEPT.M : Depth {F}\n GR.API : Gamma ray {F}\n"
             "~Log_Data | Log_Definition\n 1000,50\n 1001,60\n",
         {{"Viking", 545.5, "M"}}},
    };
    for (const Case& c : cases) {
        const LasDataSet data = parse_las(c.text);
        EXPECT_EQ(data.tops, c.expected) << c.what;
        // The log holds two rows in every case. A higher count would mean that rows of tops had
        // been taken for stations.
        EXPECT_EQ(data.station_count(), 2u) << c.what;
    }
}

// One bad line drops the whole data set, unlike a NULL depth, which drops just its own line.
TEST(LasTops, ADataSetThatIsNotPlainIsLeftAsideAndTheWellStillReads) {
    struct Case {
        const char* what;
        std::string tops;
    };
    // Three of the cases put a good Viking line or a usable definition to the test: the short line
    // and the depth "deep" both follow a valid Viking row, and still no top at all is expected,
    // not even Viking.
    const std::vector<Case> cases = {
        {"no name column",
         "~Tops_Definition\n TOP_DEPTH.M : Top {F}\n BOT_DEPTH.M : Bot {F}\n COMMENT. : C {S}\n"
         "~Tops_Data | Tops_Definition\n 30.5,32.5,'corrected'\n"},
        {"no depth column",
         "~Tops_Definition\n TOPN. : Name {S}\n~Tops_Data | Tops_Definition\n Viking\n"},
        {"a line with a field too few",
         DEFINITION + "~Tops_Data | Tops_Definition\n 545.5,602,Viking\n 602,Colony\n"},
        {"a depth that is no number",
         DEFINITION + "~Tops_Data | Tops_Definition\n 545.5,602,Viking\n deep,615,Colony\n"},
        {"an empty name", DEFINITION + "~Tops_Data | Tops_Definition\n 545.5,602,\"\"\n"},
        {"data without a definition", "~Tops_Data | Tops_Definition\n \"TOP A\",545.5\n"},
    };
    for (const Case& c : cases) {
        const LasDataSet data = parse_las(las30_with("COMMA", c.tops));
        EXPECT_TRUE(data.tops.empty()) << c.what;
        EXPECT_EQ(data.station_count(), 2u) << c.what;
        // Depth and gamma ray are the two curves; the columns of a tops definition must not be
        // added to them.
        EXPECT_EQ(data.curves.size(), 2u) << c.what;
    }
    // A plain data set beside one that is not plain is still read.
    const LasDataSet mixed = parse_las(
        las30_with("COMMA",
                   "~Tops_Definition[1]\n TOPN. : Name {S}\n~Tops_Data[1] | Tops_Definition[1]\n"
                   " Viking\n~Tops_Definition[2]\n TOPT.M : Top {F}\n TOPN. : Name {S}\n"
                   "~Tops_Data[2] | Tops_Definition[2]\n 610,Colony\n"));
    // The first set has a name column but no depth, so it gives nothing. The second is judged by
    // itself and gives Colony at 610, in the unit of its own TOPT line.
    EXPECT_EQ(mixed.tops, (std::vector<LasTop>{{"Colony", 610.0, "M"}}));
}

// Having no tops sections is an ordinary state of a file: the list is empty and no error is
// raised.
TEST(LasTops, LasTwoFilesHaveNoTops) {
    const LasDataSet data = parse_las(
        "~Version\n VERS. 2.0 : LAS\n WRAP. NO : One line\n~Well\n NULL. -999.25 : Null\n"
        "~Curve\n DEPT.M : Depth\n GR.API : Gamma\n~A\n 1000 50\n 1001 60\n");
    EXPECT_TRUE(data.tops.empty());
}

TEST(LasTops, TheTabDelimitedLasioExampleGivesItsThreeTops) {
    const LasDataSet data = read_las(FIXTURES / "sample_3.0_tab_dlm.las");
    // The vectors are compared whole, so order, names, depths and units all have to match, and a
    // fourth top would fail the test too.
    EXPECT_EQ(data.tops,
              (std::vector<LasTop>{
                  {"Viking", 545.5, "M"}, {"Colony", 602.0, "M"}, {"Basal Quartz", 615.0, "M"}}));
}

TEST(LasTops, RealLas30FilesGiveTheirPlainTopsAndNothingElse) {
    // The skip leaves the test function at once, so none of the reads below runs when the corpus
    // directory is absent.
    if (!fs::is_directory(CORPUS)) {
        GTEST_SKIP() << "The shared LAS corpus is not beside this checkout.";
    }
    const LasDataSet sample = read_las(CORPUS / "lasio-examples/3.0/sample_3.0.las");
    // These are the same three tops as in the tab-delimited fixture.
    EXPECT_EQ(sample.tops,
              (std::vector<LasTop>{
                  {"Viking", 545.5, "M"}, {"Colony", 602.0, "M"}, {"Basal Quartz", 615.0, "M"}}));

    // Sixteen columns, quoted texts, a comment line of column titles, depths in feet.
    const LasDataSet kansas = read_las(
        CORPUS / "wild/agilescientific__welly/tutorial/data/Wellington_KGS-1-32-wDST2_LASv3.las");
    // This has to be an ASSERT: it ends the test when the list is too short, before front() and
    // the index 3 below reach into it. Thirteen is a lower bound, so further tops do not fail the
    // test.
    ASSERT_GE(kansas.tops.size(), 13u);
    EXPECT_EQ(kansas.tops.front(), (LasTop{"Heebner Shale", 2406.0, "F"}));
    EXPECT_EQ(kansas.tops[3], (LasTop{"Lansing", 3041.0, "F"}));
    // The count of log stations is checked here as well, since reading the tops must not disturb
    // the log data of a large file.
    EXPECT_EQ(kansas.station_count(), 9341u);

    // Numbered lithology data sets without a name column: descriptions, not tops.
    EXPECT_TRUE(read_las(CORPUS / "wild/rodrigodub__Bolinha/test/v5-AIA1492.las").tops.empty());
}

}  // namespace
}  // namespace strata
