// Interval checks, null-edge trimming, horizontal limits and the two halves of track preparation.

#include "render/track_preparation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "common/user_error.h"
#include "support/plot_requests.h"

namespace strata {
namespace {

// Exercises track preparation first as separate functions on small hand-made vectors and then as a
// chain on one six-station well. In the chain, look_up_track_curves resolves the requested curve
// names, trim_track_curves narrows the interval to stations with data, and prepare_tracks derives
// the units, scales and limits to draw with. The trimmed interval is passed on by hand, so some
// tests skip the trimming and hand prepare_tracks a narrower interval of their own. Refusals are
// compared by their full message text, so rewording a message in the code under test means
// changing it here too.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// Turns success into the text "(no error)", so passing and failing calls can both be checked with
// one string comparison. Only UserError is caught; an exception of another type escapes and fails
// the test.
std::string error_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const UserError& error) {
        return error.what();
    }
    return "(no error)";
}

using Curves = std::vector<std::span<const double>>;
using test_support::track;
constexpr RangePreset AUTO = RangePreset::Auto;
constexpr RangePreset RES = RangePreset::Resistivity;
constexpr RangePreset GAMMA = RangePreset::Gamma;
constexpr HorizontalScale LINEAR = HorizontalScale::Linear;
constexpr HorizontalScale LOG = HorizontalScale::Log;

// Curve a has values at 102 and 105, which become the edges, while the gaps at 103 and 104 stay
// inside. The infinite sample of b at 101 must not pull the start up to 101.
TEST(NullEdgeTrimming, CutsLeadingAndTrailingStationsWithoutDataButKeepsInnerGaps) {
    const std::vector<double> depth = {100, 101, 102, 103, 104, 105, 106};
    const std::vector<double> a = {NaN, NaN, 5, NaN, NaN, 7, NaN};
    const std::vector<double> b = {NaN, INF, NaN, NaN, NaN, NaN, NaN};
    EXPECT_EQ(trim_null_edges(depth, Curves{a, b}, 100, 106), std::make_pair(102.0, 105.0));
    // The request bounds the result; an infinite sample is no data.
    const std::vector<double> c = {NaN, 1, NaN, NaN, NaN, NaN, NaN};
    // Two effects at once: c moves the start to 101, since one curve with data is enough to keep a
    // station, and the end 104.5 shuts out a's 7 at 105, leaving 102 as the last station. The
    // result is a station depth, not the requested 104.5.
    EXPECT_EQ(trim_null_edges(depth, Curves{a, b, c}, 100, 104.5), std::make_pair(101.0, 102.0));
}

// The edges are the smallest and largest valid depths, not the first and last rows: row one is 300
// and still becomes the end. The 5 sits on a NaN depth and 200 has no value, so neither plays a
// part.
TEST(NullEdgeTrimming, AnyFiniteValueCountsWhateverItsSizeAndTheOrderOfTheFile) {
    const std::vector<double> depth = {300, 100, NaN, 200};
    const std::vector<double> curve = {1e300, -1e300, 5, NaN};
    EXPECT_EQ(trim_null_edges(depth, Curves{curve}, 0, 1000), std::make_pair(100.0, 300.0));
}

TEST(NullEdgeTrimming, RefusesNoDataOneStationAndNoCurves) {
    const std::vector<double> depth = {100, 101, 101, 102};
    const std::vector<double> none = {NaN, NaN, NaN, NaN};
    const std::vector<double> one = {NaN, 3, NaN, NaN};
    // Two rows with data share depth 101, so start and end coincide and this counts as a single
    // station although two samples are valid.
    const std::vector<double> same_depth = {NaN, 3, 4, NaN};
    const std::string no_data =
        "No valid measurements in the requested depth interval for the selected curves.";
    const std::string single =
        "Only one depth station has valid data; a depth interval is required to plot.";
    EXPECT_EQ(error_of([&] { trim_null_edges(depth, Curves{none}, 100, 102); }), no_data);
    EXPECT_EQ(error_of([&] { trim_null_edges(depth, Curves{}, 100, 102); }), no_data);
    EXPECT_EQ(error_of([&] { trim_null_edges(depth, Curves{one}, 100, 102); }), single);
    EXPECT_EQ(error_of([&] { trim_null_edges(depth, Curves{same_depth}, 100, 102); }), single);
    // Data outside the request does not count.
    EXPECT_EQ(error_of([&] { trim_null_edges(depth, Curves{one}, 101.5, 102); }), no_data);
}

TEST(HorizontalLimits, PresetsAndAutomaticExtremes) {
    const std::vector<double> values = {NaN, 3, -2, INF, 8};
    EXPECT_EQ(horizontal_limits(values, RES, LOG), (CurveLimits{0.2, 2000.0}));
    EXPECT_EQ(horizontal_limits(values, GAMMA, LINEAR), (CurveLimits{0.0, 200.0}));
    EXPECT_EQ(horizontal_limits(values, AUTO, LINEAR), (CurveLimits{-2.0, 8.0}));
    EXPECT_EQ(horizontal_limits(values, AUTO, LOG), (CurveLimits{3.0, 8.0}));
}

// The padding is 5 % of the magnitude, so 50 gives 2.5 on each side and -4 gives 0.2 without
// swapping the limits. For 0 that share would be 0 and leave an empty range, hence the padding of
// 1.
TEST(HorizontalLimits, ConstantCurvesAreWidened) {
    struct Case {
        double value;
        double lower, upper;
    };
    for (const Case& c : {Case{50, 47.5, 52.5}, Case{0, -1, 1}, Case{-4, -4.2, -3.8}}) {
        const std::vector<double> values = {c.value, c.value};
        const auto [lower, upper] = horizontal_limits(values, AUTO, LINEAR);
        EXPECT_DOUBLE_EQ(lower, c.lower);
        EXPECT_DOUBLE_EQ(upper, c.upper);
    }
}

TEST(HorizontalLimits, ExtremesNoScaleCouldSpanArePulledInOrWidened) {
    constexpr double MOST = std::numeric_limits<double>::max();
    struct Case {
        const char* what;
        std::vector<double> values;
        HorizontalScale scale;
    };
    const std::vector<Case> cases = {
        {"a constant at the largest double", {MOST, MOST}, LINEAR},
        {"the two largest doubles of either sign", {-MOST, 3, MOST}, LINEAR},
        {"two values of one logarithm", {1e15, 1e15 + 1}, LOG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [lower, upper] = horizontal_limits(c.values, AUTO, c.scale);
        const bool log = c.scale == LOG;
        const double span = log ? std::log10(upper) - std::log10(lower) : upper - lower;
        EXPECT_TRUE(std::isfinite(lower) && std::isfinite(upper)) << lower << " " << upper;
        EXPECT_TRUE(std::isfinite(span) && span > 0) << span;
    }
}

TEST(HorizontalLimits, Refusals) {
    const std::string no_values = "Selected curve has no valid values in the depth interval.";
    EXPECT_EQ(error_of([] {
                  horizontal_limits(std::vector<double>{NaN, INF}, AUTO, LINEAR);
              }),
              no_values);
    // Zero counts as unusable on a log axis just like a negative value, so nothing is left to take
    // extremes from.
    EXPECT_EQ(error_of([] {
                  horizontal_limits(std::vector<double>{0, -3}, AUTO, LOG);
              }),
              no_values);
    EXPECT_EQ(error_of([] { horizontal_limits(std::vector<double>{}, AUTO, LINEAR); }), no_values);
    // A constant so small that 5 % of it is 0 is padded by 1.0 and crosses zero.
    EXPECT_EQ(error_of([] { horizontal_limits(std::vector<double>{5e-324}, AUTO, LOG); }),
              "Logarithmic horizontal scale requires a positive lower limit.");
    // A gamma preset forced onto a log axis has lower limit 0.
    EXPECT_EQ(error_of([] { horizontal_limits(std::vector<double>{5}, GAMMA, LOG); }),
              "Logarithmic horizontal scale requires a positive lower limit.");
}

// The order of the bounds is checked with a strict comparison, so equal bounds are refused too.
TEST(IntervalChecks, StartMustLieBelowEndAndHoldAStation) {
    const std::vector<double> depth = {100, NaN, 110};
    const std::string order = "Depth end must be greater than depth start.";
    EXPECT_EQ(error_of([&] { check_interval(depth, {105, 105}); }), order);
    EXPECT_EQ(error_of([&] { check_interval(depth, {110, 100}); }), order);
    // Every ordered comparison with NaN is false, so a check written as "start >= end" would let
    // this through; the condition has to demand that start is below end.
    EXPECT_EQ(error_of([&] { check_interval(depth, {NaN, 200}); }), order);
    EXPECT_EQ(error_of([&] {
                  // The interval falls between the stations 100 and 110, and the NaN depth does
                  // not count as lying inside it.
                  check_interval(depth, {101, 109});
              }),
              "No LAS samples in selected depth interval.");
    // The bounds are inclusive: the station at 110, exactly on the start, is enough.
    EXPECT_EQ(error_of([&] { check_interval(depth, {110, 120}); }), "(no error)");
}

// The expected numbers below depend on where the gaps lie. No curve has a value at 100, only CAL
// reaches 105, GR runs 60, 80, gap, 70 from 101 to 104, and RES has values only at 102 and 103.
// Changing a sample shifts trimmed intervals and limits in several tests.
LasDataSet small_well() {
    LasDataSet well;
    well.curves.push_back({"DEPT", "ft", "", {100, 101, 102, 103, 104, 105}});
    well.curves.push_back({"GR", "GAPI", "", {NaN, 60, 80, NaN, 70, NaN}});
    well.curves.push_back({"RES", "ohm.m", "", {NaN, NaN, 3, 30, NaN, NaN}});
    well.curves.push_back({"CAL", "", "", {NaN, 8, 8, 8, 8, 8}});
    return well;
}

// A request of these tracks as given: a scale its preset does not allow is left for the
// preparation to force.
struct TrackChoice {
    std::string curve;
    HorizontalScale horizontal_scale;
    RangePreset preset;
};

// The depths span all stations of small_well, so any narrowing seen in a test comes from trimming
// or from the interval passed to prepare_tracks.
PlotRequest tracks_request(std::vector<TrackRequest> tracks) {
    PlotRequest request;
    request.depth_start = 100;
    request.depth_end = 105;
    request.tracks = std::move(tracks);
    return request;
}

// A request of tracks given by their three choices, without the optional members.
PlotRequest choices_request(const std::vector<TrackChoice>& choices) {
    std::vector<TrackRequest> tracks;
    for (const TrackChoice& choice : choices) {
        TrackRequest& track = tracks.emplace_back();
        track.curve = choice.curve;
        track.horizontal_scale = choice.horizontal_scale;
        track.preset = choice.preset;
    }
    return tracks_request(std::move(tracks));
}

TEST(TrackPreparation, BuildsOnePreparedTrackPerTrackWithPresetsFixingTheScale) {
    const LasDataSet well = small_well();
    const PlotRequest request = choices_request(
        {{"GR", LOG, GAMMA}, {"res", LINEAR, RES}, {"CAL", LINEAR, AUTO}, {"GR", LOG, AUTO}});
    const std::vector<TrackCurve> curves = look_up_track_curves(well, request);
    const DepthInterval effective = trim_track_curves(well.index(), curves, {100, 105});
    EXPECT_EQ(effective.start, 101);
    EXPECT_EQ(effective.end, 105);
    const std::vector<PreparedTrack> tracks = prepare_tracks(well.index(), curves, effective);
    ASSERT_EQ(tracks.size(), 4u);
    EXPECT_EQ(tracks[0].request.curve, "GR");
    EXPECT_EQ(tracks[0].horizontal_scale, LINEAR);
    EXPECT_EQ(tracks[0].limits, (CurveLimits{0.0, 200.0}));
    EXPECT_EQ(tracks[0].units, "GAPI");
    EXPECT_EQ(tracks[0].request.preset, GAMMA);
    EXPECT_EQ(tracks[0].samples.size(), 6u);  // never cut to the interval
    EXPECT_EQ(tracks[1].request.curve, "res");        // as the setting names it
    EXPECT_EQ(tracks[1].horizontal_scale, LOG);
    EXPECT_EQ(tracks[1].limits, (CurveLimits{0.2, 2000.0}));
    EXPECT_EQ(tracks[1].units, "ohm.m");
    EXPECT_EQ(tracks[2].units, "");
    EXPECT_DOUBLE_EQ(tracks[2].limits.left, 7.6);  // constant 8 widened by 5 %
    EXPECT_DOUBLE_EQ(tracks[2].limits.right, 8.4);
    EXPECT_EQ(tracks[3].horizontal_scale, LOG);
    EXPECT_EQ(tracks[3].limits, (CurveLimits{60.0, 80.0}));
}

TEST(TrackPreparation, LimitsComeFromTheEffectiveIntervalOnly) {
    const LasDataSet well = small_well();
    const PlotRequest request = tracks_request({track("GR")});
    const std::vector<TrackCurve> curves = look_up_track_curves(well, request);
    const std::vector<PreparedTrack> tracks = prepare_tracks(well.index(), curves, {102, 104});
    EXPECT_EQ(tracks[0].limits, (CurveLimits{70.0, 80.0}));
}

TEST(TrackPreparation, AnOverlayWithoutValuesIsNamedByItsTrackAndPlace) {
    const LasDataSet well = small_well();
    PlotRequest request = tracks_request({track("CAL"), track("GR")});
    request.tracks[1].overlays.emplace_back().curve = "CAL";
    request.tracks[1].overlays.emplace_back().curve = "RES";
    const std::vector<TrackCurve> curves = look_up_track_curves(well, request);
    // RES has values only at 102 and 103 ft.
    EXPECT_EQ(error_of([&] {
                  prepare_tracks(well.index(), curves, {104, 105});
              }),
              "Track 2 overlay 2 curve RES has no valid values in the depth interval.");
    // Its own limits need no values to be drawn (an empty curve between them).
    request.tracks[1].overlays[1].limits = CurveLimits{0.2, 2000.0};
    const std::vector<TrackCurve> limited = look_up_track_curves(well, request);
    EXPECT_EQ(prepare_tracks(well.index(), limited, {104, 105})[1].overlays[1].limits,
              (CurveLimits{0.2, 2000.0}));
}

TEST(TrackPreparation, AnOverlayOfTheMainCurvesUnitSharesItsLimitsOthersKeepTheirOwn) {
    LasDataSet well;
    well.curves.push_back({"DEPT", "m", "", {100, 101, 102, 103}});
    well.curves.push_back({"RD", "OHMM", "", {0.1, 50, 1258, 3}});
    well.curves.push_back({"RS", " ohmm ", "", {0.1, 5000, 2, 3}});
    well.curves.push_back({"RX", "ohm.m", "", {1, 2, 3, 4}});
    well.curves.push_back({"CAL", "", "", {8, 9, 10, 11}});
    well.curves.push_back({"BS", "", "", {8.5, 8.5, 8.5, 12.5}});
    struct Case {
        const char* what;
        std::string main, overlay;
        std::optional<HorizontalScale> overlay_scale;
        CurveLimits limits;
    };
    const std::vector<Case> cases = {
        {"same unit, case and blanks aside: the main curve's scale", "RD", "RS", {}, {0.1, 1258}},
        {"another unit text: its own automatic limits", "RD", "RX", {}, {1, 4}},
        {"on a scale of its own: its own automatic limits", "RD", "RS", LINEAR, {0.1, 5000}},
        {"no unit on either: its own automatic limits", "CAL", "BS", {}, {8.5, 12.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlotRequest request = tracks_request({track(c.main, c.main == "CAL" ? "linear" : "log")});
        OverlayRequest& overlay = request.tracks[0].overlays.emplace_back();
        overlay.curve = c.overlay;
        overlay.horizontal_scale = c.overlay_scale;
        const auto tracks =
            prepare_tracks(well.index(), look_up_track_curves(well, request), {100, 103});
        EXPECT_EQ(tracks[0].overlays[0].limits, c.limits);
    }
    EXPECT_TRUE(share_unit_family("OHMM", " ohmm"));
    EXPECT_FALSE(share_unit_family("", ""));
    EXPECT_FALSE(share_unit_family("OHMM", "ohm.m"));
}

// One unknown name fails the whole lookup, even though GR before it exists. The error arises here,
// before any trimming or limits.
TEST(TrackPreparation, AMissingCurveRaisesTheLookupError) {
    const LasDataSet well = small_well();
    EXPECT_EQ(error_of([&] {
                  look_up_track_curves(well, tracks_request({track("GR"), track("NPHI")}));
              }),
              "Curve NPHI not found in LAS file.");
}

}  // namespace
}  // namespace strata
