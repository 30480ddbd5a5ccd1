// A curve past its track's edges: the backup's scale, the wrapped line and the backup's line at
// exact places and depths, and which edge markers are left once they draw the curve.

#include "render/off_scale_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace strata {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

void expect_line(const TrackLine& line, const std::vector<double>& places,
                 const std::vector<double>& depths) {
    ASSERT_EQ(line.places.size(), places.size());
    ASSERT_EQ(line.depths.size(), depths.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        if (std::isnan(places[i])) {
            EXPECT_TRUE(std::isnan(line.places[i]) && std::isnan(line.depths[i]));
            continue;
        }
        EXPECT_NEAR(line.places[i], places[i], 1e-12);
        EXPECT_NEAR(line.depths[i], depths[i], 1e-9);
    }
}

TEST(BackupScale, TheFactorMovesTheLimitsOnBySpansInTheDirectionTheScaleRuns) {
    struct Case {
        const char* what;
        BackupRequest backup;
        CurveLimits limits;
        HorizontalScale scale;
        CurveLimits expected;
    };
    const auto factor = [](double f) { return BackupRequest{f, std::nullopt}; };
    const std::vector<Case> cases = {
        {"gamma ray, factor 2", factor(2), {0, 150}, HorizontalScale::Linear, {150, 300}},
        {"gamma ray, factor 3", factor(3), {0, 150}, HorizontalScale::Linear, {300, 450}},
        {"reversed neutron", factor(2), {0.45, -0.15}, HorizontalScale::Linear, {-0.15, -0.75}},
        {"resistivity by decades", factor(2), {0.2, 2000}, HorizontalScale::Log, {2000, 2e7}},
        {"own limits are kept",
         {5, CurveLimits{100, 400}},
         {0, 150},
         HorizontalScale::Linear,
         {100, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CurveLimits got = backup_limits(c.backup, c.limits, c.scale);
        EXPECT_NEAR(got.left, c.expected.left, 1e-9 * std::abs(c.expected.left) + 1e-12);
        EXPECT_NEAR(got.right, c.expected.right, 1e-9 * std::abs(c.expected.right) + 1e-12);
    }
}

TEST(WrappedLine, ContinuesFromTheOppositeEdgeAtTheDepthWhereTheCurveCrossed) {
    struct Case {
        const char* what;
        std::vector<double> places;
        std::vector<double> depths;
        std::vector<double> expected_places;
        std::vector<double> expected_depths;
    };
    const std::vector<Case> cases = {
        {"inside the track: nothing", {0.2, 0.9, 0.0, 1.0}, {10, 11, 12, 13}, {}, {}},
        {"resting on the right edge belongs to the track", {1.0, 1.0}, {10, 11}, {}, {}},
        {"out past the right edge and back",
         {0.5, 1.5, 0.5},
         {100, 110, 120},
         {0.0, 0.5, 0.0},
         {105, 110, 115}},
        {"past the left edge: from the right edge",
         {0.5, -0.5},
         {100, 110},
         {1.0, 0.5},
         {105, 110}},
        {"two turns in one step, broken between them",
         {0.5, 2.5},
         {0, 20},
         {0.0, 1.0, NaN, 0.0, 0.5},
         {5, 15, NaN, 15, 20}},
        {"not joined across a missing value",
         {1.5, NaN, 1.5, 1.5},
         {10, 11, 12, 13},
         {0.5, 0.5},
         {12, 13}},
        {"a value <= 0 on a log scale has no place", {0.5, -INFINITY, 1.5}, {10, 11, 12}, {}, {}},
        {"farther than the turns a wrap follows", {0.5, MOST_WRAP_TURNS + 2}, {10, 11}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expect_line(wrapped_line(c.places, c.depths), c.expected_places, c.expected_depths);
    }
}

TEST(BackupLine, IsDrawnOnlyWhereTheCurveIsOffItsScaleAtTheBackupsPlace) {
    const plot::HorizontalMap gamma{plot::AxisScale::Linear, 0, 150};
    const plot::HorizontalMap backup{plot::AxisScale::Linear, 150, 300};
    // 100, 225, 100 API: off the scale from 1005 to 1015 ft, at 225 API halfway across the
    // backup's scale.
    const std::vector<double> values = {100, 225, 100, 120};
    const std::vector<double> depths = {1000, 1010, 1020, 1030};
    expect_line(backup_line(track_places(values, gamma), depths, gamma, backup), {0.0, 0.5, 0.0},
                {1000 + 10 * 50.0 / 125, 1010, 1020 - 10 * 50.0 / 125});

    // A reversed neutron scale and its backup beyond the right edge: -0.45 lies halfway.
    const plot::HorizontalMap neutron{plot::AxisScale::Linear, 0.45, -0.15};
    const plot::HorizontalMap neutron_backup{plot::AxisScale::Linear, -0.15, -0.75};
    expect_line(backup_line(track_places(std::vector<double>{0.15, -0.45}, neutron),
                            std::vector<double>{10, 11}, neutron, neutron_backup),
                {0.0, 0.5}, {10.5, 11});

    // Log resistivity 0.2-2000 with its backup 2000-2e7: 2e5 lies halfway by decades; 200 to 2e5
    // crosses 2000 a third of the way down, by decades too.
    const plot::HorizontalMap res{plot::AxisScale::Log, 0.2, 2000};
    const plot::HorizontalMap res_backup{plot::AxisScale::Log, 2000, 2e7};
    expect_line(backup_line(track_places(std::vector<double>{200, 2e5}, res),
                            std::vector<double>{10, 11}, res, res_backup),
                {0.0, 0.5}, {10 + 1.0 / 3, 11});
}

// The edge markers' strokes among `axes`' lines: those 2 pt or 1 pt wide on the track's own
// places (the curve's lines are 0.8 pt wide and thinner).
int marker_strokes(const plot::Axes& axes) {
    int strokes = 0;
    for (const plot::LineSeries& line : axes.lines) {
        if (line.width_pt >= 1.0) {
            for (std::size_t i = 0; i < line.x.size(); i += 3) {
                ++strokes;
            }
        }
    }
    return strokes;
}

TEST(OffScaleLines, LeaveEdgeMarkersOnlyWhereNothingDrawsTheCurve) {
    const plot::HorizontalMap gamma{plot::AxisScale::Linear, 0, 150};
    const plot::HorizontalMap res{plot::AxisScale::Log, 0.2, 2000};
    struct Case {
        const char* what;
        plot::HorizontalMap map;
        std::vector<double> values;
        OffScaleDrawing drawing;
        std::size_t lines;  // the curve's extra line and the marker series
        int markers;
    };
    const OffScaleDrawing wrap{std::nullopt, true};
    const OffScaleDrawing backup{CurveLimits{150, 300}, false};
    const std::vector<Case> cases = {
        {"clipped: the curve's own marker", gamma, {100, 200, 100}, {}, 1, 1},
        {"wrapped: no marker", gamma, {100, 200, 100}, wrap, 1, 0},
        {"backup on its scale: no marker", gamma, {100, 200, 100}, backup, 1, 0},
        {"backup past its own scale: its marker", gamma, {100, 400, 100}, backup, 2, 1},
        {"below the left edge: the backup's marker", gamma, {100, -20, 100}, backup, 2, 1},
        {"wrapped log curve at zero: marked", res, {20, 0, 20}, wrap, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plot::Axes axes;
        plot::LineSeries curve;
        curve.x = c.values;
        curve.y = {10, 11, 12};
        curve.width_pt = 0.8;
        add_off_scale_lines(axes, curve, c.map, c.drawing, 1.0);
        EXPECT_EQ(axes.lines.size(), c.lines);
        EXPECT_EQ(marker_strokes(axes), c.markers);
        if (c.drawing.wrap && !axes.lines.empty() && axes.lines.front().width_pt < 1.0) {
            EXPECT_DOUBLE_EQ(axes.lines.front().width_pt, 0.4) << "a wrap is half as wide";
        }
    }
}

TEST(OffScaleLines, TheBackupIsTheCurvesColourHalfwayToWhite) {
    EXPECT_EQ(backup_color({0.0, 0.5, 1.0, 1.0}), (plot::Color{0.5, 0.75, 1.0, 1.0}));
}

TEST(OffScaleLines, NotesSayHowStationsOffTheTrackAreDrawn) {
    const std::string marked =
        "3 stations lie beyond the track's right edge (150); they are "
        "marked there.";
    EXPECT_EQ(off_scale_sentence(marked, {}), marked);
    EXPECT_EQ(off_scale_sentence(marked, {std::nullopt, true}),
              "3 stations lie beyond the track's right edge (150); they are drawn on from the "
              "opposite edge.");
    EXPECT_EQ(off_scale_sentence(marked, {CurveLimits{150, 300}, false}),
              "3 stations lie beyond the track's right edge (150); they are drawn on the backup "
              "scale, 150 to 300.");
}

}  // namespace
}  // namespace strata

namespace strata {
namespace {

TEST(BackupScale, IsDrawnOnlyOnFixedLimitsWhichACurvesOwnValuesCannotAllReach) {
    PreparedTrack track;
    track.request.curve = "GR";
    track.request.backup = BackupRequest{2.0, std::nullopt};
    track.limits = {5.0, 13.0};  // the curve's own extremes: nothing lies beyond them
    EXPECT_FALSE(has_fixed_limits(track));
    EXPECT_FALSE(main_curve_off_scale(track).backup.has_value());
    track.request.limits = CurveLimits{0.0, 150.0};
    track.limits = *track.request.limits;
    EXPECT_TRUE(has_fixed_limits(track));
    EXPECT_EQ(main_curve_off_scale(track).backup, (CurveLimits{150.0, 300.0}));
    track.request.limits.reset();
    track.request.preset = RangePreset::Gamma;
    EXPECT_TRUE(main_curve_off_scale(track).backup.has_value());
}

}  // namespace
}  // namespace strata
