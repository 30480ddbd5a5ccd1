// The typed plot request: the vertical scale table, the rule that a preset forces the horizontal
// scale, the words of the two track choices, and the validation of a request against a well.

#include "config/plot_request.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "common/user_error.h"
#include "config/request_validation.h"
#include "config/vertical_scales.h"
#include "support/plot_requests.h"
#include "support/track_extras.h"

namespace strata {
namespace {

using test_support::curve_side;
using test_support::edge_side;
using test_support::fill;
using test_support::overlay;
using test_support::plot_request;
using test_support::track;
using test_support::value_side;

TEST(VerticalScales, EachUnitOffersItsFamilyFromMostCompressedToMostDetailed) {
    // Collects the numbers in the order of the table, since that order is what is tested, and
    // checks on the way that no row of the other unit slips in.
    const auto numbers = [](DepthUnit unit) {
        std::vector<int> result;
        for (const VerticalScale& scale : vertical_scales_of(unit)) {
            EXPECT_EQ(scale.unit, unit);
            result.push_back(scale.number);
        }
        return result;
    };
    // The numbers rise for feet and fall for metres, yet both run from compressed to detailed: for
    // feet the number is inches of paper per 100 ft, for metres it is the N of 1:N, where a
    // smaller N means more paper per metre.
    EXPECT_EQ(numbers(DepthUnit::Feet), (std::vector<int>{1, 2, 5, 10, 20}));
    EXPECT_EQ(numbers(DepthUnit::Metres), (std::vector<int>{1000, 500, 200, 100, 50}));
    // Each default must be a number of its own family: 5 is a scale for feet only, 200 one for
    // metres only.
    EXPECT_EQ(default_vertical_scale(DepthUnit::Feet), 5);
    EXPECT_EQ(default_vertical_scale(DepthUnit::Metres), 200);
    EXPECT_EQ(vertical_scale_family(DepthUnit::Feet), "in / 100 ft");
    EXPECT_EQ(vertical_scale_family(DepthUnit::Metres), "1:N");
}

TEST(VerticalScales, EveryRowHoldsItsPaperGridAndCaption) {
    // One expected row of the table: paper inches per depth unit, the spacing of major and minor
    // grid lines in depth units, and the caption.
    struct Case {
        DepthUnit unit;
        int number;
        double inches_per_unit;
        int major;
        double minor;
        const char* caption;
    };
    // For feet the paper length is the number over 100: 5 gives 0.05 in per ft, so a major step of
    // 20 ft takes 1 in, as it does in the other rows for feet. For metres it is the inches in a
    // metre over N, and a major step takes 2 cm, or 2.5 cm at 1:200. The minor step is a fifth of
    // the major one in each row.
    const Case cases[] = {
        {DepthUnit::Feet, 1, 0.01, 100, 20, "1 in / 100 ft"},
        {DepthUnit::Feet, 2, 0.02, 50, 10, "2 in / 100 ft"},
        {DepthUnit::Feet, 5, 0.05, 20, 4, "5 in / 100 ft"},
        {DepthUnit::Feet, 10, 0.1, 10, 2, "10 in / 100 ft"},
        {DepthUnit::Feet, 20, 0.2, 5, 1, "20 in / 100 ft"},
        {DepthUnit::Metres, 1000, METERS_TO_INCHES / 1000, 20, 4, "1:1000"},
        {DepthUnit::Metres, 500, METERS_TO_INCHES / 500, 10, 2, "1:500"},
        {DepthUnit::Metres, 200, METERS_TO_INCHES / 200, 5, 1, "1:200"},
        {DepthUnit::Metres, 100, METERS_TO_INCHES / 100, 2, 0.4, "1:100"},
        {DepthUnit::Metres, 50, METERS_TO_INCHES / 50, 1, 0.2, "1:50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const VerticalScale* scale = find_vertical_scale(c.unit, c.number);
        // Stops here on a missing row, because the lines below dereference the pointer.
        ASSERT_NE(scale, nullptr);
        // Compared exactly, without a tolerance, so the table must hold the same double as the
        // expression in the case, not a rounded decimal.
        EXPECT_EQ(scale->inches_per_unit, c.inches_per_unit);
        EXPECT_EQ(scale->major, c.major);
        EXPECT_EQ(scale->minor, c.minor);
        EXPECT_EQ(scale->caption, c.caption);
        // The second lookup must lead to the same row; it differs from find_vertical_scale in how
        // it treats an unknown number.
        EXPECT_EQ(vertical_scale_of(c.unit, c.number).caption, c.caption);
    }
    // The other expected values for metres are computed from this constant and would follow a
    // change of it, so its value is fixed here once.
    EXPECT_EQ(METERS_TO_INCHES, 39.37007874015748);
}

TEST(VerticalScales, ANumberOfTheOtherFamilyOrNoneIsNotFound) {
    // A number is looked up within its unit only: 200 exists for metres and 5 for feet, but not
    // the other way round.
    EXPECT_EQ(find_vertical_scale(DepthUnit::Feet, 200), nullptr);
    EXPECT_EQ(find_vertical_scale(DepthUnit::Metres, 5), nullptr);
    EXPECT_EQ(find_vertical_scale(DepthUnit::Feet, 3), nullptr);
    // The value is 4294967301, whose low 32 bits are 5. Cut down to a 32-bit int before the
    // comparison it would find the scale 5, so the lookup must compare the wide number.
    EXPECT_EQ(find_vertical_scale(DepthUnit::Feet, 5LL + (1LL << 32)), nullptr);
    // Where find_vertical_scale answers with null, this function throws, so it suits numbers that
    // were checked before.
    EXPECT_THROW(vertical_scale_of(DepthUnit::Metres, 5), std::out_of_range);
}

TEST(ForcedHorizontalScale, ResistivityIsLogGammaLinearAndAutoKeepsTheChoice) {
    using enum HorizontalScale;
    // Both starting scales are tried for each preset, which shows that resistivity and gamma
    // ignore the given one and auto hands it back.
    EXPECT_EQ(forced_horizontal_scale(RangePreset::Resistivity, Linear), Log);
    EXPECT_EQ(forced_horizontal_scale(RangePreset::Resistivity, Log), Log);
    EXPECT_EQ(forced_horizontal_scale(RangePreset::Gamma, Log), Linear);
    EXPECT_EQ(forced_horizontal_scale(RangePreset::Gamma, Linear), Linear);
    EXPECT_EQ(forced_horizontal_scale(RangePreset::Auto, Log), Log);
    EXPECT_EQ(forced_horizontal_scale(RangePreset::Auto, Linear), Linear);
    // The version for a whole track must change the scale only; the curve stands in for the
    // members that have to come through unchanged.
    TrackRequest resistivity;
    resistivity.curve = "ILD";
    resistivity.preset = RangePreset::Resistivity;
    const TrackRequest forced = with_forced_horizontal_scale(resistivity);
    EXPECT_EQ(forced.horizontal_scale, Log);
    EXPECT_EQ(forced.curve, "ILD");
}

TEST(TrackChoiceWords, ReadBackExactlyAndNothingElseReads) {
    // Each value is written as text and read back, so the two tables of words cannot drift apart.
    // The parser gives an empty result for an unknown word, and that compares unequal here.
    for (const HorizontalScale scale : {HorizontalScale::Linear, HorizontalScale::Log}) {
        EXPECT_EQ(parse_horizontal_scale(horizontal_scale_text(scale)), scale);
    }
    for (const RangePreset preset :
         {RangePreset::Auto, RangePreset::Resistivity, RangePreset::Gamma}) {
        EXPECT_EQ(parse_range_preset(range_preset_text(preset)), preset);
    }
    // The round trip above would still pass if both directions changed together, so the words
    // themselves are fixed here for one value of each kind.
    EXPECT_EQ(horizontal_scale_text(HorizontalScale::Log), "log");
    EXPECT_EQ(range_preset_text(RangePreset::Resistivity), "res");
    // Reading is exact: no capitals, no blanks around the word and no longer forms, unlike the
    // depth units.
    for (const char* text : {"Log", "LINEAR", " log", "", "logarithmic"}) {
        EXPECT_FALSE(parse_horizontal_scale(text)) << text;
    }
    for (const char* text : {"Auto", "resistivity", "GR", "", "gamma "}) {
        EXPECT_FALSE(parse_range_preset(text)) << text;
    }
}

TEST(TrackChoiceWords, ColoursReadInEitherCaseAndWriteLowerCase) {
    struct Case {
        const char* text;
        RgbColor color;
        const char* written;
    };
    // Two of the texts have capitals: "#1A9641" is read as 0x1a, 0x96, 0x41 and written back as
    // "#1a9641", so text and written form may differ in case but not in value. The zeros in
    // "#0f0a09" must be kept when writing, since each part takes two digits.
    const Case cases[] = {
        {"#000000", {0, 0, 0}, "#000000"},          {"#ffffff", {255, 255, 255}, "#ffffff"},
        {"#1A9641", {0x1a, 0x96, 0x41}, "#1a9641"}, {"#aBcDeF", {0xab, 0xcd, 0xef}, "#abcdef"},
        {"#0f0a09", {15, 10, 9}, "#0f0a09"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_rgb_color(c.text), c.color) << c.text;
        EXPECT_EQ(rgb_color_text(c.color), c.written) << c.text;
    }
    // The form is "#" and six hex digits, nothing before or after. "#-12345" and "#+12345" have
    // the right length, but a number parser that takes a sign would accept them, so the digits
    // must be checked themselves.
    for (const char* text : {"", "#", "#fff", "ffffff", "#fffffff", " #ffffff", "#ffffff ",
                             "#gggggg", "#12345g", "red", "#-12345", "#+12345", "0x123456"}) {
        EXPECT_FALSE(parse_rgb_color(text)) << text;
    }
}

TEST(TrackChoiceWords, DashesReadBackExactly) {
    // As with the scales, each dash is written and read back, and the refused texts below include
    // near misses such as "dot" and "dash".
    for (const LineDash dash : {LineDash::Solid, LineDash::Dashed, LineDash::Dotted}) {
        EXPECT_EQ(parse_line_dash(line_dash_text(dash)), dash);
    }
    EXPECT_EQ(line_dash_text(LineDash::Dotted), "dotted");
    for (const char* text : {"Solid", "dash", "dot", "", "dashed "}) {
        EXPECT_FALSE(parse_line_dash(text)) << text;
    }
}

// The well the requests are checked against: three curves, and depths from 1000 to 2500.75 ft. The
// expected sentences quote these limits, so a change here changes them too.
const LasInspection kWell{{"GR", "ILD", "RHOB"}, 1000.0, 2500.75, DepthUnit::Feet};

// Gives the first broken rule as its sentence, or "valid". Since only one sentence comes back, a
// request with two faults shows which rule is checked first.
std::string validation_of(const PlotRequest& request) {
    try {
        validate_request(request, kWell);
    } catch (const UserError& error) {
        return error.what();
    }
    return "valid";
}

// The starting point of the tables, which must pass all rules. It starts exactly at the top of the
// well, which is allowed, and names the curve as "ild" where the well has "ILD", so curves are
// matched without regard to case.
PlotRequest valid_request() {
    return plot_request("A-1.las", 1000.0, 2500.5, DepthUnit::Feet, 5,
                        {track("GR", "linear", "gamma"), track("ild", "log", "res")});
}

TEST(ValidateRequest, GivesTheSentenceOfEachRuleInTheirOrder) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*change)(PlotRequest&);
        const char* message;
    };
    // Must be constexpr: the lambdas below read it without a capture, which the language allows
    // for a constant but not for an ordinary local.
    constexpr double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"valid", [](PlotRequest&) {}, "valid"},
        {"whole range", [](PlotRequest& r) { r.depth_end = 2500.75; }, "valid"},
        {"six tracks", [](PlotRequest& r) { r.tracks.resize(6, r.tracks[0]); }, "valid"},
        {"start below", [](PlotRequest& r) { r.depth_start = 999.5; },
         "Depth interval must be within 1000\u20132500.75."},
        {"equal ends", [](PlotRequest& r) { r.depth_end = r.depth_start; },
         "Depth interval must be within 1000\u20132500.75."},
        {"reversed", [](PlotRequest& r) { std::swap(r.depth_start, r.depth_end); },
         "Depth interval must be within 1000\u20132500.75."},
        {"nan", [](PlotRequest& r) { r.depth_start = std::nan(""); },
         "Depth interval must be within 1000\u20132500.75."},
        {"infinite", [](PlotRequest& r) { r.depth_end = inf; },
         "Depth interval must be within 1000\u20132500.75."},
        {"metres on a well in feet",
         [](PlotRequest& r) { r.depth_unit = DepthUnit::Metres, r.vertical_scale = 3; },
         "Saved depth units differ from the selected LAS file."},
        {"scale 3", [](PlotRequest& r) { r.vertical_scale = 3; },
         "Invalid geological vertical scale for depth units ft"},
        {"metric scale", [](PlotRequest& r) { r.vertical_scale = 200; },
         "Invalid geological vertical scale for depth units ft"},
        {"scale before tracks", [](PlotRequest& r) { r.vertical_scale = 3, r.tracks.clear(); },
         "Invalid geological vertical scale for depth units ft"},
        {"no tracks", [](PlotRequest& r) { r.tracks.clear(); },
         "Select between one and six tracks."},
        {"seven tracks", [](PlotRequest& r) { r.tracks.resize(7, r.tracks[0]); },
         "Select between one and six tracks."},
        {"unknown curve", [](PlotRequest& r) { r.tracks[1].curve = "NPHI"; },
         "Track 2 curve not found in LAS: NPHI"},
        {"resistivity on linear",
         [](PlotRequest& r) { r.tracks[1].horizontal_scale = HorizontalScale::Linear; },
         "Track 2: resistivity requires a logarithmic scale."},
        {"gamma on log",
         [](PlotRequest& r) { r.tracks[0].horizontal_scale = HorizontalScale::Log; },
         "Track 1: gamma requires a linear scale."},
        {"track 1 before track 2",
         [](PlotRequest& r) {
             // Breaks a late rule on track 1 and an early one on track 2. The sentence for track 1
             // shows that a track is checked whole before the next one, not rule by rule over all
             // tracks.
             r.tracks[0].horizontal_scale = HorizontalScale::Log, r.tracks[1].curve = "X";
         },
         "Track 1: gamma requires a linear scale."},
    };
    for (const Case& c : cases) {
        // A fresh request for each row, so that a change does not carry over into the next case.
        PlotRequest request = valid_request();
        c.change(request);
        EXPECT_EQ(validation_of(request), c.message) << c.what;
    }
}

// The request above with track 1 on its own reversed limits, an overlay and a fill, track 2
// with an overlay, and two tops; every change below breaks one rule.
PlotRequest request_with_extras() {
    PlotRequest request = valid_request();
    TrackRequest& gr = request.tracks[0];
    // The request above has gamma on this track, and limits of its own are allowed only with auto,
    // so the preset must go before the limits can stand.
    gr.preset = RangePreset::Auto;
    // Left above right is valid: limits may be reversed, they only have to differ.
    gr.limits = CurveLimits{150.0, 0.0};
    gr.color = RgbColor{0x1a, 0x96, 0x41};
    gr.dash = LineDash::Dashed;
    gr.overlays.push_back(overlay("RHOB", HorizontalScale::Linear, CurveLimits{1.95, 2.95}));
    // The sides name the track's curve and its overlay in lower case, so fills also match curves
    // without regard to case. A fill may use these two because both are shown in track 1.
    gr.fills.push_back(fill(curve_side("gr"), curve_side("rhob"), {255, 0, 0}, 0.5));
    // Opacity 0 here and 1 on the other track are the ends of the allowed range, and both must
    // pass.
    gr.fills.push_back(fill(edge_side(FillSide::Kind::LeftEdge), value_side(75.0), {}, 0.0));
    TrackRequest& ild = request.tracks[1];
    // The empty scale means the overlay takes the scale of its track, which is log here, so its
    // limits must be above zero. The case with the limits 0 and 150 below depends on this.
    ild.overlays.push_back(overlay("GR", {}, CurveLimits{0.2, 2000.0}));
    ild.overlays[0].dash = LineDash::Dotted;
    ild.fills.push_back(fill(edge_side(FillSide::Kind::RightEdge), curve_side("ILD"), {}, 1.0));
    // The second top lies below both the interval and the well and is still valid: a top needs a
    // name and a finite depth, not a place in the plot.
    request.tops = {{"Brent", 1200.0}, {"Below the interval", 9000.0}};
    return request;
}

TEST(ValidateRequest, ChecksLimitsOverlaysFillsAndTopsAfterTodaysRules) {
    struct Case {
        const char* what;
        void (*change)(PlotRequest&);
        const char* message;
    };
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"valid", [](PlotRequest&) {}, "valid"},
        {"three overlays",
         [](PlotRequest& r) { r.tracks[0].overlays.resize(3, r.tracks[0].overlays[0]); }, "valid"},
        {"overlay linear on a log track",
         [](PlotRequest& r) {
             r.tracks[1].overlays[0].horizontal_scale = HorizontalScale::Linear;
             r.tracks[1].overlays[0].limits = CurveLimits{-5.0, 5.0};
         },
         "valid"},
        {"equal limits",
         [](PlotRequest& r) {
             r.tracks[0].limits = CurveLimits{5.0, 5.0};
         },
         "Track 1 limits must be two different finite numbers."},
        {"nan limit", [](PlotRequest& r) { r.tracks[0].limits->left = nan; },
         "Track 1 limits must be two different finite numbers."},
        {"infinite limit", [](PlotRequest& r) { r.tracks[0].limits->right = inf; },
         "Track 1 limits must be two different finite numbers."},
        {"limits with res",
         [](PlotRequest& r) {
             r.tracks[1].limits = CurveLimits{0.2, 20.0};
         },
         "Track 2 limits are allowed only with type auto."},
        {"limits with gamma", [](PlotRequest& r) { r.tracks[0].preset = RangePreset::Gamma; },
         "Track 1 limits are allowed only with type auto."},
        {"zero limit on log",
         [](PlotRequest& r) {
             r.tracks[1].preset = RangePreset::Auto, r.tracks[1].limits = CurveLimits{0.0, 100.0};
         },
         "Track 2 limits must be above zero on a log scale."},
        {"negative limit on log",
         [](PlotRequest& r) {
             r.tracks[0].horizontal_scale = HorizontalScale::Log;
             r.tracks[0].limits = CurveLimits{100.0, -1.0};
         },
         "Track 1 limits must be above zero on a log scale."},
        {"four overlays",
         [](PlotRequest& r) { r.tracks[1].overlays.resize(4, r.tracks[1].overlays[0]); },
         "Track 2 has more than three overlays."},
        {"overlay curve", [](PlotRequest& r) { r.tracks[1].overlays[0].curve = "NPHI"; },
         "Track 2 overlay 1 curve not found in LAS: NPHI"},
        {"second overlay curve",
         [](PlotRequest& r) { r.tracks[0].overlays.push_back(overlay("DEPT")); },
         "Track 1 overlay 2 curve not found in LAS: DEPT"},
        {"overlay equal limits",
         [](PlotRequest& r) {
             r.tracks[0].overlays[0].limits = CurveLimits{2.0, 2.0};
         },
         "Track 1 overlay 1 limits must be two different finite numbers."},
        {"overlay on the track's log scale",
         [](PlotRequest& r) {
             r.tracks[1].overlays[0].limits = CurveLimits{0.0, 150.0};
         },
         "Track 2 overlay 1 limits must be above zero on a log scale."},
        {"overlay on its own log scale",
         [](PlotRequest& r) {
             r.tracks[0].overlays[0].horizontal_scale = HorizontalScale::Log;
             r.tracks[0].overlays[0].limits = CurveLimits{-0.15, 0.45};
         },
         "Track 1 overlay 1 limits must be above zero on a log scale."},
        {"fill curve of another track",
         [](PlotRequest& r) { r.tracks[1].fills[0].to = curve_side("RHOB"); },
         "Track 2 fill 1 to curve not in the track: RHOB"},
        {"fill curve of no track",
         [](PlotRequest& r) { r.tracks[0].fills[1].from = curve_side("NPHI"); },
         "Track 1 fill 2 from curve not in the track: NPHI"},
        {"fill value infinite", [](PlotRequest& r) { r.tracks[0].fills[1].to = value_side(-inf); },
         "Track 1 fill 2 to value must be a finite number."},
        {"fill value on the main curve's log scale",
         [](PlotRequest& r) { r.tracks[1].fills[0].from = value_side(0.0); },
         "Track 2 fill 1 from value must be above zero on a log scale."},
        {"fill value on an overlay's log scale",
         [](PlotRequest& r) {
             r.tracks[0].overlays[0].horizontal_scale = HorizontalScale::Log;
             r.tracks[0].overlays[0].limits = CurveLimits{1.0, 3.0};
             r.tracks[0].fills[0].from = value_side(-1.0);
         },
         "Track 1 fill 1 from value must be above zero on a log scale."},
        {"fill value on a linear overlay of a log track",
         [](PlotRequest& r) {
             r.tracks[1].overlays[0].horizontal_scale = HorizontalScale::Linear;
             r.tracks[1].overlays[0].limits = CurveLimits{0.0, 150.0};
             r.tracks[1].fills[0] = fill(curve_side("GR"), value_side(-5.0), {}, 0.4);
         },
         "valid"},
        {"opacity above one", [](PlotRequest& r) { r.tracks[0].fills[0].opacity = 1.01; },
         "Track 1 fill 1 opacity must be a number from 0 to 1."},
        {"opacity below zero", [](PlotRequest& r) { r.tracks[1].fills[0].opacity = -0.1; },
         "Track 2 fill 1 opacity must be a number from 0 to 1."},
        {"opacity nan", [](PlotRequest& r) { r.tracks[0].fills[0].opacity = nan; },
         "Track 1 fill 1 opacity must be a number from 0 to 1."},
        {"top name empty", [](PlotRequest& r) { r.tops[1].name = ""; },
         "Top 2 name must be non-empty text."},
        {"top name blank", [](PlotRequest& r) { r.tops[0].name = " \t"; },
         "Top 1 name must be non-empty text."},
        {"top depth nan", [](PlotRequest& r) { r.tops[1].depth = nan; },
         "Top 2 depth must be a finite number."},
        {"top depth infinite",
         [](PlotRequest& r) {
             r.tops.push_back({"Deep", inf});
         },
         "Top 3 depth must be a finite number."},
        // The order: today's rules, then each track whole, then the tops.
        {"curve before limits",
         [](PlotRequest& r) { r.tracks[0].curve = "X", r.tracks[0].limits->left = 0.0; },
         "Track 1 curve not found in LAS: X"},
        {"limits before overlays",
         [](PlotRequest& r) {
             r.tracks[0].limits->left = 0.0, r.tracks[0].overlays[0].curve = "X";
         },
         "Track 1 limits must be two different finite numbers."},
        {"overlay count before overlay curves",
         [](PlotRequest& r) {
             r.tracks[0].overlays[0].curve = "X";
             r.tracks[0].overlays.resize(4, r.tracks[0].overlays[0]);
         },
         "Track 1 has more than three overlays."},
        {"overlays before fills",
         [](PlotRequest& r) {
             r.tracks[0].overlays[0].curve = "X", r.tracks[0].fills[0].opacity = 2.0;
         },
         "Track 1 overlay 1 curve not found in LAS: X"},
        {"fill from before to before opacity",
         [](PlotRequest& r) {
             r.tracks[0].fills[0] = fill(curve_side("A"), curve_side("B"), {}, 2.0);
         },
         "Track 1 fill 1 from curve not in the track: A"},
        {"track 1 extras before track 2",
         [](PlotRequest& r) { r.tracks[0].fills[0].opacity = 2.0, r.tracks[1].curve = "X"; },
         "Track 1 fill 1 opacity must be a number from 0 to 1."},
        {"tracks before tops",
         [](PlotRequest& r) { r.tops[0].name.clear(), r.tracks[1].overlays[0].curve = "X"; },
         "Track 2 overlay 1 curve not found in LAS: X"},
        {"the interval before the tops",
         [](PlotRequest& r) { r.tops[0].name.clear(), r.depth_end = 9000.0; },
         "Depth interval must be within 1000\u20132500.75."},
    };
    for (const Case& c : cases) {
        PlotRequest request = request_with_extras();
        c.change(request);
        EXPECT_EQ(validation_of(request), c.message) << c.what;
    }
}

TEST(PaperWords, ReadBackExactlyAndARollHasNone) {
    for (const PaperSize size :
         {PaperSize::Letter, PaperSize::A4, PaperSize::Legal, PaperSize::Tabloid, PaperSize::A3}) {
        EXPECT_EQ(parse_paper_size(paper_size_text(size)), size);
    }
    for (const char* text : {"A4", "Letter", "roll", "a5", "", " a4"}) {
        EXPECT_FALSE(parse_paper_size(text)) << text;
    }
}

// Track widths and the paper come after every rule of today: a track's width with the track, the
// paper and whether the tracks fit its column after the tops.
TEST(ValidateRequest, ChecksTrackWidthsAndThePaperAfterTheTops) {
    struct Case {
        const char* what;
        void (*change)(PlotRequest&);
        const char* message;
    };
    const Case cases[] = {
        {"two usual tracks on Letter", [](PlotRequest&) {}, "valid"},
        {"the least width", [](PlotRequest& r) { r.tracks[0].width_in = 0.5; }, "valid"},
        {"widths that fill Letter exactly",
         [](PlotRequest& r) { r.tracks[0].width_in = 3.615, r.tracks[1].width_in = 3.615; },
         "valid"},
        {"a roll at either end of its widths",
         [](PlotRequest& r) {
             r.paper = {PaperSize::Roll, 8.5};
             PlotRequest wide = r;
             wide.paper.roll_width_in = 44.0;
             validate_request(wide, kWell);
         },
         "valid"},
        {"a scale ruler", [](PlotRequest& r) { r.scale_ruler = true; }, "valid"},
        {"too narrow", [](PlotRequest& r) { r.tracks[1].width_in = 0.49; },
         "Track 2 width must be a number of inches, at least 0.5."},
        {"zero", [](PlotRequest& r) { r.tracks[0].width_in = 0.0; },
         "Track 1 width must be a number of inches, at least 0.5."},
        {"no number", [](PlotRequest& r) { r.tracks[0].width_in = std::nan(""); },
         "Track 1 width must be a number of inches, at least 0.5."},
        {"infinite",
         [](PlotRequest& r) { r.tracks[0].width_in = std::numeric_limits<double>::infinity(); },
         "Track 1 width must be a number of inches, at least 0.5."},
        {"roll too narrow",
         [](PlotRequest& r) {
             r.paper = {PaperSize::Roll, 8.4};
         },
         "Paper roll width must be a number of inches from 8.5 to 44."},
        {"roll too wide",
         [](PlotRequest& r) {
             r.paper = {PaperSize::Roll, 44.5};
         },
         "Paper roll width must be a number of inches from 8.5 to 44."},
        {"roll of no width",
         [](PlotRequest& r) {
             r.paper = {PaperSize::Roll, std::nan("")};
         },
         "Paper roll width must be a number of inches from 8.5 to 44."},
        {"a cut sheet ignores the roll width",
         [](PlotRequest& r) {
             r.paper = {PaperSize::A3, 3};
         },
         "valid"},
        {"wider than Letter",
         [](PlotRequest& r) { r.tracks[0].width_in = 4.0, r.tracks[1].width_in = 3.3; },
         "Track 2 does not fit the 7.35 in log column of Letter paper: the tracks up to it need "
         "7.42 in with their gaps."},
        {"the track sharing the rest needs its half inch",
         [](PlotRequest& r) { r.tracks[0].width_in = 6.8; },
         "Track 2 does not fit the 7.35 in log column of Letter paper: the tracks up to it need "
         "7.42 in with their gaps."},
        {"fits Letter, not A4",
         [](PlotRequest& r) {
             r.tracks[0].width_in = 3.6, r.tracks[1].width_in = 3.6, r.paper = {PaperSize::A4};
         },
         "Track 2 does not fit the 7.118 in log column of A4 paper: the tracks up to it need "
         "7.32 in with their gaps."},
        {"a roll names its width",
         [](PlotRequest& r) {
             r.tracks[0].width_in = 40.0, r.paper = {PaperSize::Roll, 40.0};
         },
         "Track 1 does not fit the 38.85 in log column of 40 in roll paper: the tracks up to it "
         "need 40 in with their gaps."},
        // The order: a width with its track, the paper after the tops.
        {"width before the next track",
         [](PlotRequest& r) { r.tracks[0].width_in = 0.1, r.tracks[1].curve = "X"; },
         "Track 1 width must be a number of inches, at least 0.5."},
        {"tops before the paper",
         [](PlotRequest& r) {
             r.tops = {{"", 1200.0}}, r.paper = {PaperSize::Roll, 2.0};
         },
         "Top 1 name must be non-empty text."},
        {"the roll before the fit",
         [](PlotRequest& r) {
             r.tracks[0].width_in = 9.0, r.paper = {PaperSize::Roll, 50.0};
         },
         "Paper roll width must be a number of inches from 8.5 to 44."},
    };
    for (const Case& c : cases) {
        PlotRequest request = valid_request();
        c.change(request);
        EXPECT_EQ(validation_of(request), c.message) << c.what;
    }
}

}  // namespace
}  // namespace strata
