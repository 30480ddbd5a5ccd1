#include "config/minimum_curvature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace strata {
namespace {

constexpr double TOLERANCE = 1e-9;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

TEST(MinimumCurvature, AVerticalHoleHasTvdEqualToMeasuredDepth) {
    const std::vector<SurveyStation> stations{{0, 0, 0}, {500, 0, 0}, {1200, 0, 137}};
    const std::vector<PathStation> path = minimum_curvature_path(stations);
    ASSERT_EQ(path.size(), 3U);
    EXPECT_NEAR(path[2].tvd, 1200.0, TOLERANCE);
    EXPECT_NEAR(path[2].north, 0.0, TOLERANCE);
    EXPECT_NEAR(path[2].east, 0.0, TOLERANCE);
    EXPECT_NEAR(path[2].dogleg_rad, 0.0, TOLERANCE);
}

// A build of 3 degrees per 100 ft from a kick-off at 1000 ft: radius R = 6000 / pi ft, and at
// inclination theta TVD = 1000 + R sin(theta), displacement R (1 - cos(theta)).
TEST(MinimumCurvature, AConstantBuildFollowsItsCircle) {
    const double radius = 6000.0 / std::numbers::pi;
    const std::vector<SurveyStation> stations{{0, 0, 0}, {1000, 0, 0}, {4000, 90, 0}};
    const std::vector<PathStation> path = minimum_curvature_path(stations);
    EXPECT_NEAR(path[2].tvd, 1000.0 + radius, 1e-6);
    EXPECT_NEAR(path[2].north, radius, 1e-6);
    EXPECT_NEAR(path[2].dogleg_rad, radians(90), TOLERANCE);
    // Between the stations the point lies on the arc, not on the chord: at 30 degrees,
    // TVD 1954.93 ft (TVD linear between the stations would give 1636.62 ft).
    const PathStation at_30 = point_on_arc(path[1], path[2], 2000.0);
    EXPECT_NEAR(at_30.tvd, 1000.0 + radius * std::sin(radians(30)), 1e-6);
    EXPECT_NEAR(at_30.north, radius * (1.0 - std::cos(radians(30))), 1e-6);
    EXPECT_NEAR(at_30.measured.inclination_deg, 30.0, 1e-9);
}

TEST(MinimumCurvature, AHorizontalStretchKeepsItsTvd) {
    const std::vector<SurveyStation> stations{{0, 90, 45}, {1000, 90, 45}};
    const std::vector<PathStation> path = minimum_curvature_path(stations);
    EXPECT_NEAR(path[1].tvd, 0.0, TOLERANCE);
    EXPECT_NEAR(path[1].north, 1000.0 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(path[1].east, 1000.0 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(point_straight_on(path[1], 1500.0).tvd, 0.0, TOLERANCE);
}

// The classic worked example: from MD 3500 ft, 15 deg, azimuth 20 deg to 3600 ft, 19 deg,
// 25 deg: dogleg 4.2552 deg, ratio factor 1.00046, TVD +95.6162, north +26.9261, east +11.3108.
TEST(MinimumCurvature, ATurnInAzimuthMatchesTheWorkedExample) {
    const std::vector<SurveyStation> stations{{3500, 15, 20}, {3600, 19, 25}};
    const std::vector<PathStation> path = minimum_curvature_path(stations);
    EXPECT_NEAR(path[1].dogleg_rad, radians(4.255240), 1e-7);
    EXPECT_NEAR(path[1].tvd, 95.6162, 1e-4);
    EXPECT_NEAR(path[1].north, 26.9261, 1e-4);
    EXPECT_NEAR(path[1].east, 11.3108, 1e-4);
}

// A quarter turn in the horizontal plane over an arc of length L: radius 2L / pi, ending R north
// and R east of the start at the same TVD; halfway the azimuth is 45 degrees.
TEST(MinimumCurvature, AQuarterTurnOnTheLevelEndsOnItsCircle) {
    const double length = 1000.0;
    const double radius = 2.0 * length / std::numbers::pi;
    const std::vector<SurveyStation> stations{{0, 90, 0}, {length, 90, 90}};
    const std::vector<PathStation> path = minimum_curvature_path(stations);
    EXPECT_NEAR(path[1].north, radius, 1e-9);
    EXPECT_NEAR(path[1].east, radius, 1e-9);
    EXPECT_NEAR(path[1].tvd, 0.0, 1e-9);
    const PathStation half = point_on_arc(path[0], path[1], length / 2.0);
    EXPECT_NEAR(half.measured.azimuth_deg, 45.0, 1e-9);
    EXPECT_NEAR(half.north, radius * std::sin(radians(45)), 1e-9);
}

}  // namespace
}  // namespace strata
