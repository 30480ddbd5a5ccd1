#include "config/survey_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/user_error.h"

namespace strata {
namespace {

constexpr double NULL_VALUE = std::numeric_limits<double>::quiet_NaN();

LasDataSet well_of(std::vector<LasCurve> curves) {
    LasDataSet well;
    well.curves = std::move(curves);
    return well;
}

TEST(SurveyCurves, FindsInclinationAndAzimuthByTheirUsualNames) {
    const struct {
        std::vector<std::string> mnemonics;
        std::optional<SurveyCurveNames> found;
    } cases[] = {
        {{"DEPT", "GR", "DEVI", "HAZI"}, SurveyCurveNames{"DEVI", "HAZI"}},
        {{"DEPT", "azim", "incl"}, SurveyCurveNames{"incl", "azim"}},
        {{"DEPT", "INCLINATION", "AZIMUTH"}, SurveyCurveNames{"INCLINATION", "AZIMUTH"}},
        {{"DEPT", "DEVI"}, std::nullopt},
        {{"AZ", "DEV"}, std::nullopt},  // the index is never a survey curve
        // Zenith angle and AZM, as real inclinometer and MWD runs name them.
        {{"DEPT", "AZIMUTH", "ROLL", "ZENIT"}, SurveyCurveNames{"ZENIT", "AZIMUTH"}},
        {{"DEPT", "ZENI", "AZM"}, SurveyCurveNames{"ZENI", "AZM"}},
    };
    for (const auto& c : cases) {
        std::vector<LasCurve> curves;
        for (const std::string& mnemonic : c.mnemonics) {
            curves.push_back({mnemonic, "", "", {0.0}});
        }
        EXPECT_EQ(find_survey_curves(well_of(curves)), c.found) << c.mnemonics.back();
    }
}

TEST(SurveyCurves, StationsAreTheDepthsWhereBothCurvesHoldValues) {
    const LasDataSet well = well_of({{"DEPT", "M", "", {1200, 1100, 1000, 900}},
                                     {"DEVI", "DEG", "", {0, NULL_VALUE, 0, 0}},
                                     {"HAZI", "DEG", "", {0, 10, 0, 0}}});
    const DeviationSurvey survey = survey_from_curves(well, {"DEVI", "HAZI"}, DepthUnit::Metres);
    // 0 (added), 900, 1000, 1200: read from the top although the log runs upward.
    ASSERT_EQ(survey.stations.size(), 4U);
    EXPECT_DOUBLE_EQ(survey.stations[1].measured.md, 900.0);
    EXPECT_DOUBLE_EQ(survey.stations[3].tvd, 1200.0);
    ASSERT_EQ(survey.notes.size(), 2U);
    EXPECT_EQ(survey.notes[1].sentence, "1 depth without DEVI or HAZI are left out of the survey.");
}

TEST(SurveyCurves, CurvesWithoutAStationOrOutOfRangeAreRefused) {
    const LasDataSet empty = well_of({{"DEPT", "M", "", {1000, 1001}},
                                      {"DEVI", "DEG", "", {NULL_VALUE, NULL_VALUE}},
                                      {"HAZI", "DEG", "", {0, 0}}});
    EXPECT_THROW((void)survey_from_curves(empty, {"DEVI", "HAZI"}, DepthUnit::Metres), UserError);
    const LasDataSet radians = well_of({{"DEPT", "M", "", {0, 100}},
                                        {"DEVI", "RAD", "", {0, 0.1}},
                                        {"HAZI", "RAD", "", {0, -0.2}}});
    try {
        (void)survey_from_curves(radians, {"DEVI", "HAZI"}, DepthUnit::Metres);
        ADD_FAILURE();
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(), "Survey row 2: the azimuth -0.2 is outside 0 to 360 degrees.");
    }
}

TEST(SurveyCurves, AStationRepeatedExactlyIsReadOnceAndARepeatedDepthWithOtherAnglesIsRefused) {
    // A log ending on its last row written twice, as real surveys do.
    const LasDataSet repeated = well_of({{"DEPT", "M", "", {0, 100, 200, 200}},
                                         {"DEVI", "DEG", "", {0, 5, 10, 10}},
                                         {"HAZI", "DEG", "", {0, 45, 45, 45}}});
    const DeviationSurvey survey =
        survey_from_curves(repeated, {"DEVI", "HAZI"}, DepthUnit::Metres);
    EXPECT_EQ(survey.stations.size(), 3U);
    ASSERT_EQ(survey.notes.size(), 1U);
    EXPECT_EQ(survey.notes[0].sentence, "1 station repeats the one before and is read once.");

    const LasDataSet conflicting = well_of({{"DEPT", "M", "", {0, 100, 200, 200}},
                                            {"DEVI", "DEG", "", {0, 5, 10, 11}},
                                            {"HAZI", "DEG", "", {0, 45, 45, 45}}});
    try {
        (void)survey_from_curves(conflicting, {"DEVI", "HAZI"}, DepthUnit::Metres);
        ADD_FAILURE();
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(),
                     "Survey row 4: the measured depth 200 does not increase on the row before "
                     "(200).");
    }
}

}  // namespace
}  // namespace strata
