// The typed plot request: the vertical scale table, the rule that a preset forces the horizontal
// scale, the words of the two track choices, and the validation of a request against a well.

#include "config/plot_request.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/user_error.h"
#include "config/request_validation.h"
#include "config/vertical_scales.h"
#include "support/plot_requests.h"

namespace strata {
namespace {

using test_support::plot_request;
using test_support::track;

TEST(VerticalScales, EachUnitOffersItsFamilyFromMostCompressedToMostDetailed) {
    const auto numbers = [](DepthUnit unit) {
        std::vector<int> result;
        for (const VerticalScale& scale : vertical_scales_of(unit)) {
            EXPECT_EQ(scale.unit, unit);
            result.push_back(scale.number);
        }
        return result;
    };
    EXPECT_EQ(numbers(DepthUnit::Feet), (std::vector<int>{1, 2, 5, 10, 20}));
    EXPECT_EQ(numbers(DepthUnit::Metres), (std::vector<int>{1000, 500, 200, 100, 50}));
    EXPECT_EQ(default_vertical_scale(DepthUnit::Feet), 5);
    EXPECT_EQ(default_vertical_scale(DepthUnit::Metres), 200);
    EXPECT_EQ(vertical_scale_family(DepthUnit::Feet), "in / 100 ft");
    EXPECT_EQ(vertical_scale_family(DepthUnit::Metres), "1:N");
}

TEST(VerticalScales, EveryRowHoldsItsPaperGridAndCaption) {
    struct Case {
        DepthUnit unit;
        int number;
        double inches_per_unit;
        int major;
        double minor;
        const char* caption;
    };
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
        ASSERT_NE(scale, nullptr);
        EXPECT_EQ(scale->inches_per_unit, c.inches_per_unit);
        EXPECT_EQ(scale->major, c.major);
        EXPECT_EQ(scale->minor, c.minor);
        EXPECT_EQ(scale->caption, c.caption);
        EXPECT_EQ(vertical_scale_of(c.unit, c.number).caption, c.caption);
    }
    EXPECT_EQ(METERS_TO_INCHES, 39.37007874015748);
}

TEST(VerticalScales, ANumberOfTheOtherFamilyOrNoneIsNotFound) {
    EXPECT_EQ(find_vertical_scale(DepthUnit::Feet, 200), nullptr);
    EXPECT_EQ(find_vertical_scale(DepthUnit::Metres, 5), nullptr);
    EXPECT_EQ(find_vertical_scale(DepthUnit::Feet, 3), nullptr);
    EXPECT_EQ(find_vertical_scale(DepthUnit::Feet, 5LL + (1LL << 32)), nullptr);
    EXPECT_THROW(vertical_scale_of(DepthUnit::Metres, 5), std::out_of_range);
}

TEST(ForcedHorizontalScale, ResistivityIsLogGammaLinearAndAutoKeepsTheChoice) {
    using enum HorizontalScale;
    EXPECT_EQ(forced_horizontal_scale(RangePreset::Resistivity, Linear), Log);
    EXPECT_EQ(forced_horizontal_scale(RangePreset::Resistivity, Log), Log);
    EXPECT_EQ(forced_horizontal_scale(RangePreset::Gamma, Log), Linear);
    EXPECT_EQ(forced_horizontal_scale(RangePreset::Gamma, Linear), Linear);
    EXPECT_EQ(forced_horizontal_scale(RangePreset::Auto, Log), Log);
    EXPECT_EQ(forced_horizontal_scale(RangePreset::Auto, Linear), Linear);
    const TrackRequest forced =
        with_forced_horizontal_scale({"ILD", Linear, RangePreset::Resistivity});
    EXPECT_EQ(forced.horizontal_scale, Log);
    EXPECT_EQ(forced.curve, "ILD");
}

TEST(TrackChoiceWords, ReadBackExactlyAndNothingElseReads) {
    for (const HorizontalScale scale : {HorizontalScale::Linear, HorizontalScale::Log}) {
        EXPECT_EQ(parse_horizontal_scale(horizontal_scale_text(scale)), scale);
    }
    for (const RangePreset preset :
         {RangePreset::Auto, RangePreset::Resistivity, RangePreset::Gamma}) {
        EXPECT_EQ(parse_range_preset(range_preset_text(preset)), preset);
    }
    EXPECT_EQ(horizontal_scale_text(HorizontalScale::Log), "log");
    EXPECT_EQ(range_preset_text(RangePreset::Resistivity), "res");
    for (const char* text : {"Log", "LINEAR", " log", "", "logarithmic"}) {
        EXPECT_FALSE(parse_horizontal_scale(text)) << text;
    }
    for (const char* text : {"Auto", "resistivity", "GR", "", "gamma "}) {
        EXPECT_FALSE(parse_range_preset(text)) << text;
    }
}

const LasInspection kWell{{"GR", "ILD", "RHOB"}, 1000.0, 2500.75, DepthUnit::Feet};

std::string validation_of(const PlotRequest& request) {
    try {
        validate_request(request, kWell);
    } catch (const UserError& error) {
        return error.what();
    }
    return "valid";
}

PlotRequest valid_request() {
    return plot_request("A-1.las", 1000.0, 2500.5, DepthUnit::Feet, 5,
                        {track("GR", "linear", "gamma"), track("ild", "log", "res")});
}

TEST(ValidateRequest, GivesTheSentenceOfEachRuleInTheirOrder) {
    struct Case {
        const char* what;
        void (*change)(PlotRequest&);
        const char* message;
    };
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
             r.tracks[0].horizontal_scale = HorizontalScale::Log, r.tracks[1].curve = "X";
         },
         "Track 1: gamma requires a linear scale."},
    };
    for (const Case& c : cases) {
        PlotRequest request = valid_request();
        c.change(request);
        EXPECT_EQ(validation_of(request), c.message) << c.what;
    }
}

}  // namespace
}  // namespace strata
