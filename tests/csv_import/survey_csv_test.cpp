#include "csv_import/survey_csv.h"

#include <gtest/gtest.h>

#include <string>

#include "common/user_error.h"
#include "csv_test_files.h"

namespace strata {
namespace {

using testing::TempFolder;
using testing::write_file;

class SurveyCsv : public ::testing::Test {
  protected:
    DeviationSurvey read(const std::string& text, DepthUnit well_unit = DepthUnit::Metres) {
        const std::filesystem::path file = folder_.path() / "survey.csv";
        write_file(file, text);
        return read_survey_csv(file, well_unit);
    }
    std::string refusal(const std::string& text) {
        try {
            (void)read(text);
        } catch (const UserError& error) {
            return error.what();
        }
        return "";
    }

    TempFolder folder_;
};

TEST_F(SurveyCsv, ReadsTheColumnsItsHeaderNamesInAnyOrder) {
    const struct {
        std::string text;
    } cases[] = {
        {"MD,INC,AZI\n0,0,0\n1000,0,0\n"},
        {"Well,Azimuth,Measured Depth,Inclination\nA-1,0,0,0\n\nA-1,0,1000,0\n"},
        {"hazi;devi;dept\n0;0;0\n0;0,0;1000,0\n"},
        {"AZIM\tINCL\tDEPTH\n0\t0\t0\n0\t0\t1000\n"},
    };
    for (const auto& c : cases) {
        const DeviationSurvey survey = read(c.text);
        ASSERT_EQ(survey.stations.size(), 2U) << c.text;
        EXPECT_DOUBLE_EQ(survey.stations.back().measured.md, 1000.0) << c.text;
        EXPECT_DOUBLE_EQ(survey.stations.back().tvd, 1000.0) << c.text;
    }
    const DeviationSurvey turning = read("MD,INC,AZI\n3500,15,20\n3600,19,25\n");
    ASSERT_EQ(turning.stations.size(), 3U);  // the vertical station at 0 added
    EXPECT_NEAR(turning.stations[2].tvd - turning.stations[1].tvd, 95.6162, 1e-4);
}

TEST_F(SurveyCsv, TheDepthTitlesUnitConvertsIntoTheWells) {
    const DeviationSurvey in_feet = read("MD (ft),INC,AZI\n0,0,0\n1000,0,0\n");
    EXPECT_DOUBLE_EQ(in_feet.stations.back().measured.md, 304.8);
    const DeviationSurvey in_metres = read("MD[m],INC,AZI\n0,0,0\n304.8,0,0\n", DepthUnit::Feet);
    EXPECT_DOUBLE_EQ(in_metres.stations.back().measured.md, 1000.0);
    const DeviationSurvey unstated = read("MD,INC,AZI\n0,0,0\n1000,0,0\n", DepthUnit::Feet);
    EXPECT_DOUBLE_EQ(unstated.stations.back().measured.md, 1000.0);
}

TEST_F(SurveyCsv, FaultsAreSentencesNamingTheRow) {
    const struct {
        std::string text;
        std::string sentence;
    } cases[] = {
        {"", "The survey CSV has no header row naming its columns."},
        {"\n\nMD|INC|AZI\n0|0|0\n",
         "The survey CSV separates its columns with '|'; use commas, semicolons or tabs."},
        {"DEPTH,AZI\n0,0\n",
         "The survey CSV names no inclination column; expected one titled INC, INCL, DEVI or "
         "DEV."},
        {"MD,INC,BEARING\n0,0,0\n",
         "The survey CSV names no azimuth column; expected one titled AZI, AZIM, HAZI or AZ."},
        {"MD (km),INC,AZI\n0,0,0\n", "The survey CSV gives its depths in 'km'; expected ft or m."},
        {"MD,INC,AZI\n0,0,0\n100,1\n",
         "Survey CSV row 3 has 2 columns; expected 3 (as the header)."},
        {"MD,INC,AZI\n0,0,0\n100,x,0\n", "Survey CSV row 3: the inclination 'x' is not a number."},
        {"MD,INC,AZI\n0,0,0\n\n100,0,400\n",
         "Survey row 4: the azimuth 400 is outside 0 to 360 degrees."},
        {"MD,INC,AZI\n0,0,0\n100,0,0\n50,0,0\n",
         "Survey row 4: the measured depth 50 does not increase on the row before (100)."},
        {"MD,INC,AZI\n", "The survey holds no station."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusal(c.text), c.sentence) << c.text;
    }
}

}  // namespace
}  // namespace strata
