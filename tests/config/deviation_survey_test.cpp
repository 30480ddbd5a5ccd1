#include "config/deviation_survey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "common/user_error.h"

namespace strata {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

DeviationSurvey survey_of(const std::vector<SurveyStation>& stations,
                          DepthUnit unit = DepthUnit::Metres, DepthUnit well = DepthUnit::Metres) {
    return deviation_survey(stations, {}, unit, well);
}

// Vertical to 1000, a build to 90 degrees at 4000 (radius 6000 / pi), level to 5000.
DeviationSurvey build_and_hold() {
    return survey_of({{0, 0, 0}, {1000, 0, 0}, {4000, 90, 0}, {5000, 90, 0}}, DepthUnit::Feet,
                     DepthUnit::Feet);
}

std::string thrown_by(const std::vector<SurveyStation>& stations) {
    try {
        (void)survey_of(stations);
    } catch (const UserError& error) {
        return error.what();
    }
    return "";
}

TEST(DeviationSurvey, TvdAtADepthFollowsTheArcBetweenStations) {
    const DeviationSurvey survey = build_and_hold();
    const double radius = 6000.0 / std::numbers::pi;
    EXPECT_NEAR(tvd_at(survey, 500.0), 500.0, 1e-9);
    EXPECT_NEAR(tvd_at(survey, 2000.0), 1000.0 + radius / 2.0, 1e-6);
    EXPECT_NEAR(tvd_at(survey, 4500.0), 1000.0 + radius, 1e-6);
    EXPECT_NEAR(tvd_at(survey, 5000.0), 1000.0 + radius, 1e-6);
}

TEST(DeviationSurvey, ASurveyInFeetForAWellInMetresIsConvertedExactly) {
    const DeviationSurvey survey =
        survey_of({{0, 0, 0}, {1000, 0, 0}}, DepthUnit::Feet, DepthUnit::Metres);
    EXPECT_EQ(survey.unit, DepthUnit::Metres);
    EXPECT_DOUBLE_EQ(survey.stations.back().measured.md, 304.8);
    EXPECT_DOUBLE_EQ(tvd_at(survey, 152.4), 152.4);
    const DeviationSurvey back =
        survey_of({{0, 0, 0}, {304.8, 0, 0}}, DepthUnit::Metres, DepthUnit::Feet);
    EXPECT_DOUBLE_EQ(back.stations.back().measured.md, 1000.0);
}

TEST(DeviationSurvey, ASurveyStartingBelowTheReferenceGetsAVerticalStationAtZero) {
    const DeviationSurvey survey = survey_of({{200, 10, 30}, {300, 12, 30}});
    ASSERT_EQ(survey.stations.size(), 3U);
    EXPECT_EQ(survey.stations[0].measured, (SurveyStation{0, 0, 0}));
    ASSERT_EQ(survey.notes.size(), 1U);
    EXPECT_EQ(survey.notes[0].sentence,
              "The survey starts at MD 200 m; the hole is taken as vertical from the reference "
              "point to it.");
    EXPECT_TRUE(survey_of({{0, 0, 0}, {300, 12, 30}}).notes.empty());
}

TEST(DeviationSurvey, FaultyStationsAreNamedByTheirRow) {
    const struct {
        std::vector<SurveyStation> stations;
        std::string sentence;
    } cases[] = {
        {{{0, 0, 0}, {100, 180.5, 0}},
         "Survey row 2: the inclination 180.5 is outside 0 to 180 degrees."},
        {{{0, -1, 0}}, "Survey row 1: the inclination -1 is outside 0 to 180 degrees."},
        {{{0, NOT_A_NUMBER, 0}}, "Survey row 1: the inclination nan is outside 0 to 180 degrees."},
        {{{0, 0, 360.25}}, "Survey row 1: the azimuth 360.25 is outside 0 to 360 degrees."},
        {{{0, 0, -0.5}}, "Survey row 1: the azimuth -0.5 is outside 0 to 360 degrees."},
        {{{0, 0, 0}, {NOT_A_NUMBER, 0, 0}},
         "Survey row 2: the measured depth nan is not a finite number."},
        {{{-5, 0, 0}}, "Survey row 1: the measured depth -5 is above the reference point (0)."},
        {{{0, 0, 0}, {100, 1, 0}, {100, 2, 0}},
         "Survey row 3: the measured depth 100 does not increase on the row before (100)."},
        {{{0, 0, 0}, {100, 1, 0}, {90, 2, 0}},
         "Survey row 3: the measured depth 90 does not increase on the row before (100)."},
        {{}, "The survey holds no station."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(thrown_by(c.stations), c.sentence);
    }
}

TEST(DeviationSurvey, RowsAreNamedAsTheFileNumbersThem) {
    const std::vector<SurveyStation> stations{{0, 0, 0}, {100, 200, 0}};
    const std::vector<std::size_t> rows{2, 4};
    EXPECT_THROW(
        {
            try {
                (void)deviation_survey(stations, rows, DepthUnit::Feet, DepthUnit::Feet);
            } catch (const UserError& error) {
                EXPECT_STREQ(error.what(),
                             "Survey row 4: the inclination 200 is outside 0 to 180 degrees.");
                throw;
            }
        },
        UserError);
}

TEST(DeviationSurvey, AnIntervalPastTheLastStationIsCarriedOnOnlyWithinTheBound) {
    // A tenth of the length (50 m) for a short survey; 100 m at most for a long one.
    const DeviationSurvey short_survey = survey_of({{0, 0, 0}, {500, 30, 0}});
    const DeviationSurvey long_survey = survey_of({{0, 0, 0}, {3000, 30, 0}});
    EXPECT_DOUBLE_EQ(extrapolation_bound(short_survey), 50.0);
    EXPECT_DOUBLE_EQ(extrapolation_bound(long_survey), 100.0);
    EXPECT_NEAR(
        extrapolation_bound(survey_of({{0, 0, 0}, {9000, 0, 0}}, DepthUnit::Feet, DepthUnit::Feet)),
        100.0 / 0.3048, 1e-9);

    EXPECT_TRUE(check_survey_reaches(short_survey, 500.0).empty());
    const Notes notes = check_survey_reaches(short_survey, 540.0);
    ASSERT_EQ(notes.size(), 1U);
    EXPECT_EQ(notes[0].sentence,
              "The survey ends at MD 500 m; TVD below it is carried on straight from the last "
              "station.");
    // Straight on at the last inclination.
    const double at_end = tvd_at(short_survey, 500.0);
    EXPECT_NEAR(tvd_at(short_survey, 540.0) - at_end,
                40.0 * std::cos(30.0 * std::numbers::pi / 180), 1e-9);
    try {
        (void)check_survey_reaches(short_survey, 560.0);
        ADD_FAILURE() << "no error past the bound";
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(),
                     "The survey ends at MD 500 m; the plotted interval reaches 560 m, beyond the "
                     "50 m it may be carried on straight.");
    }
}

TEST(DeviationSurvey, TvdOfAWholeDepthIndexMatchesTvdOfEachDepth) {
    const DeviationSurvey survey = build_and_hold();
    std::vector<double> down;
    for (double md = -10.0; md <= 5100.0; md += 7.5) {
        down.push_back(md);
    }
    std::vector<double> up(down.rbegin(), down.rend());
    std::vector<double> shuffled = down;
    std::reverse(shuffled.begin() + 100, shuffled.begin() + 400);
    shuffled[3] = NOT_A_NUMBER;
    for (const std::vector<double>& mds : {down, up, shuffled}) {
        const std::vector<double> tvd = tvd_at_depths(survey, mds);
        ASSERT_EQ(tvd.size(), mds.size());
        for (std::size_t i = 0; i < mds.size(); ++i) {
            if (std::isnan(mds[i])) {
                EXPECT_TRUE(std::isnan(tvd[i]));
            } else {
                EXPECT_DOUBLE_EQ(tvd[i], tvd_at(survey, mds[i])) << "MD " << mds[i];
            }
        }
    }
}

TEST(DeviationSurvey, MdAtTvdInvertsTheDescendingPathOnly) {
    const DeviationSurvey survey = build_and_hold();
    for (double md : {0.0, 700.0, 1000.0, 1500.0, 2999.0, 3900.0}) {
        const std::optional<double> found = md_at_tvd(survey, tvd_at(survey, md));
        ASSERT_TRUE(found.has_value()) << md;
        EXPECT_NEAR(*found, md, 1e-6);
    }
    // The level stretch is first reached at the end of the build; below it there is nothing.
    EXPECT_NEAR(*md_at_tvd(survey, tvd_at(survey, 4500.0)), 4000.0, 1e-3);
    EXPECT_FALSE(md_at_tvd(survey, tvd_at(survey, 4500.0) + 0.01).has_value());
    EXPECT_FALSE(md_at_tvd(survey, 1e6).has_value());
    EXPECT_FALSE(md_at_tvd(survey, -1.0).has_value());
    // A descending survey answers down to its extrapolated end.
    const DeviationSurvey straight = survey_of({{0, 0, 0}, {1000, 0, 0}});
    EXPECT_NEAR(*md_at_tvd(straight, 1050.0), 1050.0, 1e-6);
}

}  // namespace
}  // namespace strata
