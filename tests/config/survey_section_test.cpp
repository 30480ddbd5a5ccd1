// A deviation survey from a LAS 3.0 survey data set of the well's own file: its columns found by
// their usual names, its depths in the set's unit, and the faults named in one sentence.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "common/user_error.h"
#include "config/survey_curves.h"
#include "las/las_reader.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

constexpr double MISSING = std::numeric_limits<double>::quiet_NaN();
const fs::path CORPUS = fs::path(STRATA_SHARED_CORPUS_DIR);

// A well whose only survey data set is `table`.
LasDataSet well_with(LasSurveyTable table) {
    LasDataSet well;
    well.curves = {{"DEPT", "M", "", {0.0}}};
    well.surveys.push_back(std::move(table));
    return well;
}

LasSurveyTable table_of(std::vector<std::string> mnemonics, std::string md_unit,
                        std::vector<std::vector<double>> rows) {
    LasSurveyTable table{"Inclinometry", {}, std::move(rows)};
    for (std::string& mnemonic : mnemonics) {
        table.columns.push_back({std::move(mnemonic), table.columns.empty() ? md_unit : "DEG"});
    }
    return table;
}

std::string refusal(const LasDataSet& well, std::string_view name) {
    try {
        (void)survey_from_section(well, name, DepthUnit::Metres);
    } catch (const UserError& error) {
        return error.what();
    }
    return "";
}

TEST(SurveySection, ColumnsAreFoundByNameInAnyOrderAndDepthsTakeTheSetsUnit) {
    // Columns as the lasio sample orders them, a TVD column beside them (not read), depths in
    // feet in a metre well; a row with a missing azimuth is left out with a note.
    const LasDataSet well = well_with(
        table_of({"MD", "TVD", "AZIM", "DEVI"}, "FT",
                 {{0.0, 0.0, 0.0, 0.0}, {500.0, 480.0, MISSING, 3.0}, {1000.0, 999.0, 90.0, 0.0}}));
    const DeviationSurvey survey = survey_from_section(well, "inclinometry", DepthUnit::Metres);
    ASSERT_EQ(survey.stations.size(), 2u);
    EXPECT_EQ(survey.unit, DepthUnit::Metres);
    EXPECT_NEAR(survey.stations[1].measured.md, 304.8, 1e-9);
    EXPECT_NEAR(survey.stations[1].tvd, 304.8, 1e-9) << "a vertical survey";
    EXPECT_EQ(survey.stations[1].measured.azimuth_deg, 90.0);
    ASSERT_EQ(survey.notes.size(), 1u);
    EXPECT_EQ(survey.notes[0].subject, "Inclinometry");

    // Without a unit the set is in the well's.
    const LasDataSet plain =
        well_with(table_of({"DEPTH", "INC", "AZI"}, "", {{0.0, 0.0, 0.0}, {100.0, 0.0, 0.0}}));
    EXPECT_EQ(survey_from_section(plain, "Inclinometry", DepthUnit::Metres).stations[1].measured.md,
              100.0);
}

TEST(SurveySection, FaultsAreOneSentenceNamingTheSet) {
    const struct {
        LasSurveyTable table;
        std::string sentence;
    } cases[] = {
        {table_of({"MD", "AZIM"}, "M", {{0.0, 0.0}}),
         "The survey data set Inclinometry names no inclination column."},
        {table_of({"TVD", "DEVI", "AZIM"}, "M", {{0.0, 0.0, 0.0}}),
         "The survey data set Inclinometry names no measured depth column."},
        {table_of({"MD", "DEVI", "HAZI"}, "FATHOM", {{0.0, 0.0, 0.0}}),
         "The survey data set Inclinometry gives its depths in 'FATHOM'; expected ft or m."},
        {table_of({"MD", "DEVI", "HAZI"}, "M", {{0.0, MISSING, 0.0}}),
         "The survey data set Inclinometry holds no station."},
        {table_of({"MD", "DEVI", "HAZI"}, "M", {{0.0, 0.0, 0.0}, {100.0, 0.0, 0.0}, {90.0, 0, 0}}),
         "Survey row 3: the measured depth 90 does not increase on the row before (100)."},
        {table_of({"MD", "DEVI", "HAZI"}, "M", {{0.0, 0.0, 0.0}, {100.0, 190.0, 0.0}}),
         "Survey row 2: the inclination 190 is outside 0 to 180 degrees."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusal(well_with(c.table), "Inclinometry"), c.sentence);
    }
    EXPECT_EQ(refusal(well_with(cases[0].table), "Survey"),
              "The LAS file holds no survey data set Survey.");
}

TEST(SurveySection, TheLasioSampleGivesASanePath) {
    if (!fs::is_directory(CORPUS)) {
        GTEST_SKIP() << "The shared LAS corpus is not beside this checkout.";
    }
    const LasDataSet sample = read_las(CORPUS / "lasio-examples/3.0/sample_3.0.las");
    const DeviationSurvey survey = survey_from_section(sample, "Inclinometry", DepthUnit::Metres);
    ASSERT_EQ(survey.stations.size(), 7u);
    EXPECT_TRUE(survey.notes.empty());
    const PathStation& last = survey.stations.back();
    EXPECT_EQ(last.measured.md, 600.0);
    // Inclinations of 0 to 7.4 degrees: the hole loses a little under two metres of depth.
    EXPECT_LT(last.tvd, 600.0);
    EXPECT_GT(last.tvd, 597.0);
    for (std::size_t i = 1; i < survey.stations.size(); ++i) {
        EXPECT_GT(survey.stations[i].tvd, survey.stations[i - 1].tvd);
    }
}

}  // namespace
}  // namespace strata
