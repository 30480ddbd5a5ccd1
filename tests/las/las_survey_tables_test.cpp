// Deviation surveys of LAS 3.0 files: plain survey data sets kept as tables of numbers, anything
// else left aside with a note and without failing the well.
#include "las/las_survey_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "las/las_reader.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

const fs::path FIXTURES = fs::path(STRATA_TEST_DATA_DIR) / "las" / "lasio";
const fs::path CORPUS = fs::path(STRATA_SHARED_CORPUS_DIR);

// A LAS 3.0 well of two stations, comma-delimited, with `extra` (section titles and lines) after
// its log data.
std::string las30_with(const std::string& extra) {
    return "~Version\n VERS. 3.0 : CWLS LOG ASCII STANDARD -VERSION 3.0\n WRAP. NO : One line\n"
           " DLM . COMMA : Delimiter\n~Well\n NULL. -999.25 : Null value\n~Log_Definition\n"
           " DEPT.M : Depth {F}\n GR.API : Gamma ray {F}\n~Log_Data | Log_Definition\n"
           " 1000.0,50\n 1001.0,60\n" +
           extra;
}

std::vector<std::string> mnemonics_of(const LasSurveyTable& table) {
    std::vector<std::string> names;
    for (const LasHeaderItem& column : table.columns) {
        names.push_back(column.mnemonic);
    }
    return names;
}

TEST(LasSurveyTables, EachSurveyTitleIsKeptUnderItsOwnName) {
    struct Case {
        const char* title;  // without _Definition / _Data
        const char* name;
    };
    for (const Case& c : {Case{"Inclinometry", "Inclinometry"}, Case{"SURVEY", "Survey"},
                          Case{"deviation", "Deviation"}, Case{"Directional", "Directional"}}) {
        const LasDataSet data = parse_las(las30_with(
            std::string("~") + c.title + "_Definition\n MD.M : Measured depth {F}\n" +
            " INC.DEG : Inclination {F}\n AZI.DEG : Azimuth {F}\n~" + c.title + "_Data | " +
            c.title + "_Definition\n# MD INC AZI\n 0,0,0\n 150.5, 2.5 ,-999.25\n"));
        ASSERT_EQ(data.surveys.size(), 1u) << c.title;
        const LasSurveyTable& table = data.surveys.front();
        EXPECT_EQ(table.name, c.name);
        EXPECT_EQ(mnemonics_of(table), (std::vector<std::string>{"MD", "INC", "AZI"}));
        EXPECT_EQ(table.columns[0].unit, "M");
        ASSERT_EQ(table.rows.size(), 2u);
        EXPECT_EQ(table.rows[1][0], 150.5);
        EXPECT_EQ(table.rows[1][1], 2.5);
        EXPECT_TRUE(std::isnan(table.rows[1][2])) << "the NULL value reads as missing";
        EXPECT_TRUE(data.notes.empty());
        EXPECT_EQ(data.station_count(), 2u) << "the log is read as before";
    }
}

TEST(LasSurveyTables, ASetThatIsNotPlainIsLeftAsideWithANote) {
    const std::string definition =
        "~Inclinometry_Definition\n MD.M : Measured depth {F}\n DEVI.DEG : Deviation {F}\n";
    for (const std::string& data_lines : {std::string(" 0,0\n 100,1,7\n"),    // a column too many
                                          std::string(" 0,0\n 100,steep\n"),  // not a number
                                          std::string(" 0,0\n 100,inf\n")}) {
        const LasDataSet data = parse_las(
            las30_with(definition + "~Inclinometry_Data | Inclinometry_Definition\n" + data_lines));
        EXPECT_TRUE(data.surveys.empty()) << data_lines;
        ASSERT_EQ(data.notes.size(), 1u) << data_lines;
        EXPECT_EQ(data.notes[0].subject, "Inclinometry");
        EXPECT_EQ(data.station_count(), 2u);
    }
    // Data without a definition names no column.
    const LasDataSet bare = parse_las(las30_with("~Survey_Data\n 0,0\n"));
    EXPECT_TRUE(bare.surveys.empty());
    EXPECT_EQ(bare.notes.size(), 1u);
}

TEST(LasSurveyTables, OtherDataSetsAndOlderFilesKeepNoSurvey) {
    const LasDataSet core = parse_las(las30_with(
        "~Core_Definition\n CORET.M : Core top {F}\n~Core_Data | Core_Definition\n 500,510\n"));
    EXPECT_TRUE(core.surveys.empty());
    EXPECT_TRUE(core.notes.empty());

    // A LAS 2.0 "~Survey" title (no _Definition) is some other section, as before.
    const LasDataSet older = parse_las(
        "~Version\n VERS. 2.0 :\n WRAP. NO :\n~Well\n NULL. -999.25 :\n~Curve\n DEPT.M :\n"
        " GR.API :\n~Survey\n 0 0 0\n~A\n 1000 50\n 1001 60\n");
    EXPECT_TRUE(older.surveys.empty());
    EXPECT_EQ(older.station_count(), 2u);
}

TEST(LasSurveyTables, TheLasioSampleKeepsItsInclinometry) {
    const auto check = [](const LasDataSet& sample) {
        ASSERT_EQ(sample.surveys.size(), 1u);
        const LasSurveyTable& table = sample.surveys.front();
        EXPECT_EQ(table.name, "Inclinometry");
        EXPECT_EQ(mnemonics_of(table), (std::vector<std::string>{"MD", "TVD", "AZIM", "DEVI"}));
        ASSERT_EQ(table.rows.size(), 7u);
        EXPECT_EQ(table.rows.back(), (std::vector<double>{600.0, 571.90, 204.39, 7.41}));
    };
    check(read_las(FIXTURES / "sample_3.0_tab_dlm.las"));
    if (!fs::is_directory(CORPUS)) {
        GTEST_SKIP() << "The shared LAS corpus is not beside this checkout.";
    }
    check(read_las(CORPUS / "lasio-examples/3.0/sample_3.0.las"));
    check(read_las(CORPUS / "lasio-examples/3.0/las-30a-revised-2010.las"));
}

}  // namespace
}  // namespace strata
