// Log templates and curve families read from JSON: candidate lists and families expanded in
// order, limits and fill values per unit family, and one sentence for each fault.
#include "config/log_template.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/user_error.h"
#include "config/curve_families.h"

namespace strata {
namespace {

// Built at the first call and kept until the program ends, so the tests share one object, and
// pointers into it, such as those from unit_family, stay valid.
const CurveFamilies& test_families() {
    // gamma_ray sets refuse_flags and caliper leaves the member out, which gives the tests one
    // family of each kind and the default of false.
    static const CurveFamilies families = curve_families_from_json(CompanionJson::parse(R"({
        "mnemonic_families": {
            "gamma_ray": {"refuse_flags": true, "mnemonics": ["GR", "SGR"]},
            "caliper": {"mnemonics": ["CALI", "HCAL"]}
        },
        "unit_families": {
            "gamma_api": ["API", "gAPI"],
            "length_in": ["in", "inches"],
            "length_mm": ["mm"]
        }
    })"),
                                                                   "Test families");
    return families;
}

// The name "t" is what the expected sentences below call "Template t".
LogTemplate parsed(const std::string& text) {
    return log_template_from_json(CompanionJson::parse(text), test_families(), "t");
}

// Gives the sentence of the fault, or "(no error)" when the template is taken. Only UserError
// becomes text, so a case must fail in the template rules; other exceptions escape and fail the
// test.
std::string failure(const std::string& text) {
    try {
        parsed(text);
    } catch (const UserError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(LogTemplate, CurveCandidatesExpandFamiliesInPlaceAndMarkMeasurementSlots) {
    const LogTemplate t = parsed(R"({"tracks": [
        {"curve": ["GRC", {"family": "gamma_ray"}, "GAM"]},
        {"curve": {"family": "caliper"}},
        {"curve": "CALX"},
        {"curve": ["sgr"]}
    ]})");
    ASSERT_EQ(t.tracks.size(), 4u);
    EXPECT_EQ(t.tracks[0].curve,
              (CurveCandidates{{"GRC", "GR", "SGR", "GAM"}, true, {"gamma_ray"}}));
    EXPECT_EQ(t.tracks[1].curve, (CurveCandidates{{"CALI", "HCAL"}, false, {"caliper"}}));
    EXPECT_EQ(t.tracks[2].curve, (CurveCandidates{{"CALX"}, false}));
    // A plain mnemonic of a measurement family refuses flags as the family does.
    EXPECT_EQ(t.tracks[3].curve, (CurveCandidates{{"sgr"}, true}));
}

TEST(LogTemplate, TrackMembersDefaultAndParse) {
    const LogTemplate t = parsed(R"({"tracks": [
        {"curve": "ILD"},
        {"curve": "GR", "scale": "linear", "type": "gamma"},
        {"curve": "ILD", "scale": "linear", "type": "res"},
        {"curve": "GR", "scale": "log", "limits": [1, 100], "color": "#A0b1C2", "dash": "dotted",
         "width_in": 2.4}
    ]})");
    EXPECT_EQ(t.tracks[0].horizontal_scale, HorizontalScale::Linear);
    EXPECT_EQ(t.tracks[0].preset, RangePreset::Auto);
    EXPECT_TRUE(t.tracks[0].limits.empty());
    EXPECT_FALSE(t.tracks[0].color);
    EXPECT_EQ(t.tracks[1].preset, RangePreset::Gamma);
    // The preset forces its scale, as everywhere else.
    EXPECT_EQ(t.tracks[2].horizontal_scale, HorizontalScale::Log);
    EXPECT_EQ(t.tracks[3].limits, (std::vector<UnitLimits>{{{}, {1.0, 100.0}}}));
    EXPECT_EQ(t.tracks[3].color, (RgbColor{0xa0, 0xb1, 0xc2}));
    EXPECT_EQ(t.tracks[3].dash, LineDash::Dotted);
    EXPECT_FALSE(t.tracks[0].width_in);
    EXPECT_EQ(t.tracks[3].width_in, 2.4);
}

TEST(LogTemplate, LimitsAndFillValuesAreNamedPerUnitFamilyInTheirOrder) {
    // The overlay names length_mm before length_in, the reverse of the order in test_families, so
    // the result shows which of the two orders is kept.
    const LogTemplate t = parsed(R"({"tracks": [{
        "curve": "GR",
        "limits": {"gamma_api": [0, 150]},
        "overlays": [{"curve": {"family": "caliper"}, "scale": "linear",
                      "limits": {"length_mm": [152.4, 406.4], "length_in": [16, 6]}}],
        "fills": [{"from": {"curve": "GR"}, "to": {"value": {"gamma_api": 75}}, "color": "#ffff00"},
                  {"from": {"edge": "left"}, "to": {"value": 3}, "color": "#000000", "opacity": 1}]
    }]})");
    const TemplateTrack& track = t.tracks[0];
    // The family name is replaced by its unit texts, so the template holds what a curve's unit is
    // compared with and needs no later lookup by name.
    EXPECT_EQ(track.limits, (std::vector<UnitLimits>{{{"API", "gAPI"}, {0.0, 150.0}}}));
    ASSERT_EQ(track.overlays.size(), 1u);
    // The entries keep the order of the template, and 16 to 6 stays reversed: limits are left and
    // right, not minimum and maximum.
    EXPECT_EQ(track.overlays[0].limits,
              (std::vector<UnitLimits>{{{"mm"}, {152.4, 406.4}}, {{"in", "inches"}, {16.0, 6.0}}}));
    ASSERT_EQ(track.fills.size(), 2u);
    EXPECT_EQ(track.fills[0].from.kind, FillSide::Kind::Curve);
    EXPECT_EQ(track.fills[0].to.kind, FillSide::Kind::Value);
    EXPECT_EQ(track.fills[0].to.value, (std::vector<UnitValue>{{{"API", "gAPI"}, 75.0}}));
    // This fill gives no opacity, so 0.4 is the default.
    EXPECT_DOUBLE_EQ(track.fills[0].opacity, 0.4);
    EXPECT_EQ(track.fills[1].from.kind, FillSide::Kind::LeftEdge);
    // A bare number gives one entry without units, as a bare list of limits does.
    EXPECT_EQ(track.fills[1].to.value, (std::vector<UnitValue>{{{}, 3.0}}));
    // The JSON value is the whole number 1, which must be taken as readily as a fraction; it is
    // also the upper end of the allowed range.
    EXPECT_DOUBLE_EQ(track.fills[1].opacity, 1.0);
}

// A template text with one fault and the full sentence expected for it.
struct FaultCase {
    const char* text;
    const char* sentence;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// FaultCase. A failing case is then listed by its sentence instead of by the bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.sentence;
}

class LogTemplateFault : public ::testing::TestWithParam<FaultCase> {};

// Runs once for each case listed below and compares the whole sentence, so both the wording and
// the place it names are fixed.
TEST_P(LogTemplateFault, IsOneSentenceNamingTheTrackAndMember) {
    EXPECT_EQ(failure(GetParam().text), GetParam().sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LogTemplateFault,
    ::testing::Values(
        FaultCase{R"([])", "Template t must hold a JSON object."},
        FaultCase{R"({"tracks": []})", "Template t must hold a list of one to 6 tracks."},
        FaultCase{R"({"tracks": [{"curve": "A"}, {"curve": "A"}, {"curve": "A"}, {"curve": "A"},
                   {"curve": "A"}, {"curve": "A"}, {"curve": "A"}]})",
                  "Template t must hold a list of one to 6 tracks."},
        FaultCase{R"({"tracks": ["GR"]})", "Template t track 1 must be a JSON object."},
        FaultCase{R"({"tracks": [{"curve": "GR"}, {"curve": "GR", "width_in": 0.4}]})",
                  "Template t track 2 width_in must be a number of inches, at least 0.5."},
        FaultCase{R"({"tracks": [{"curve": "GR", "width_in": "2.4"}]})",
                  "Template t track 1 width_in must be a number of inches, at least 0.5."},
        FaultCase{R"({"tracks": [{"scale": "log"}]})",
                  "Template t track 1 member curve is missing."},
        FaultCase{R"({"tracks": [{"curve": []}]})",
                  "Template t track 1 curve must name at least one mnemonic."},
        FaultCase{R"({"tracks": [{"curve": ["GR", 7]}]})",
                  "Template t track 1 curve must be a mnemonic, a list of mnemonics or "
                  "{\"family\": NAME}."},
        FaultCase{R"({"tracks": [{"curve": {"family": "sonic"}}]})",
                  "Template t track 1: there is no curve family named sonic."},
        FaultCase{R"({"tracks": [{"curve": "GR"}, {"curve": "GR", "limit": [0, 1]}]})",
                  "Template t track 2: unknown member limit."},
        FaultCase{R"({"tracks": [{"curve": "GR", "scale": "Log"}]})",
                  "Template t track 1 scale must be \"linear\" or \"log\"."},
        FaultCase{R"({"tracks": [{"curve": "GR", "type": "sonic"}]})",
                  "Template t track 1 type must be \"auto\", \"res\" or \"gamma\"."},
        FaultCase{R"({"tracks": [{"curve": "GR", "type": "gamma", "limits": [0, 150]}]})",
                  "Template t track 1: limits are allowed only with type \"auto\"."},
        FaultCase{R"({"tracks": [{"curve": "GR", "limits": [5, 5]}]})",
                  "Template t track 1 limits must be two different finite numbers."},
        FaultCase{R"({"tracks": [{"curve": "GR", "limits": [5]}]})",
                  "Template t track 1 limits must be [left, right]."},
        FaultCase{R"({"tracks": [{"curve": "ILD", "scale": "log", "limits": [0, 2000]}]})",
                  "Template t track 1 limits must be above zero on a log scale."},
        FaultCase{R"({"tracks": [{"curve": "GR", "limits": {"gamma_cps": [0, 150]}}]})",
                  "Template t track 1 limits: there is no unit family named gamma_cps."},
        FaultCase{R"({"tracks": [{"curve": "GR", "limits": {"gamma_api": [0, "150"]}}]})",
                  "Template t track 1 limits for gamma_api must be [left, right]."},
        FaultCase{R"({"tracks": [{"curve": "GR", "color": "#12345"}]})",
                  "Template t track 1 color must be \"#rrggbb\"."},
        FaultCase{R"({"tracks": [{"curve": "GR", "dash": "dash-dot"}]})",
                  "Template t track 1 dash must be \"solid\", \"dashed\" or \"dotted\"."},
        FaultCase{R"({"tracks": [{"curve": "GR", "overlays": {"curve": "SP"}}]})",
                  "Template t track 1 overlays must be a list."},
        FaultCase{R"({"tracks": [{"curve": "GR", "overlays": [{"curve": "A"}, {"curve": "B"},
                   {"curve": "C"}, {"curve": "D"}]}]})",
                  "Template t track 1 holds more than 3 overlays."},
        FaultCase{R"({"tracks": [{"curve": "ILD", "scale": "log",
                   "overlays": [{"curve": "ILM", "limits": [-1, 10]}]}]})",
                  "Template t track 1 overlay 1 limits must be above zero on a log scale."},
        FaultCase{R"({"tracks": [{"curve": "GR", "overlays": [{"curve": "SP", "type": "auto"}]}]})",
                  "Template t track 1 overlay 1: unknown member type."},
        FaultCase{R"({"tracks": [{"curve": "GR", "fills": [{"from": {"curve": "GR"},
                   "to": {"edge": "middle"}, "color": "#000000"}]}]})",
                  "Template t track 1 fill 1 to must be {\"curve\": ...}, {\"value\": ...} or "
                  "{\"edge\": ...}."},
        FaultCase{R"({"tracks": [{"curve": "GR", "fills": [{"from": {"curve": "GR"},
                   "to": {"value": 75}}]}]})",
                  "Template t track 1 fill 1 color is missing."},
        FaultCase{R"({"tracks": [{"curve": "GR", "fills": [{"from": {"curve": "GR"},
                   "to": {"value": 75}, "color": "#000000", "opacity": 1.5}]}]})",
                  "Template t track 1 fill 1 opacity must be a number from 0 to 1."},
        FaultCase{R"({"tracks": [{"curve": "GR", "fills": [{"from": {"curve": "GR"},
                   "to": {"value": {"gamma_api": null}}, "color": "#000000"}]}]})",
                  "Template t track 1 fill 1 to value for gamma_api must be a finite number."}));

TEST(CurveFamilies, UnitsMatchTrimmedAndAsciiCaseAside) {
    // The pointer is dereferenced without a check, so length_in must stay in test_families.
    const UnitFamily& inches = *test_families().unit_family("length_in");
    for (const char* unit : {"in", "IN", " In ", "INCHES"}) {
        EXPECT_TRUE(unit_in_family(inches, unit)) << unit;
    }
    // Only blanks and letter case are forgiven. "in." is refused because dots count here, and
    // "inch" because the family lists only "in" and "inches".
    for (const char* unit : {"", "mm", "inch", "in."}) {
        EXPECT_FALSE(unit_in_family(inches, unit)) << unit;
    }
    // An unknown name gives a null pointer and not an error, so a caller must check the result
    // before using it.
    EXPECT_EQ(test_families().unit_family("length_ft"), nullptr);
    EXPECT_EQ(test_families().mnemonic_family("Gamma_Ray"), nullptr);  // names are exact
}

TEST(CurveFamilies, FaultsAreSentencesNamingTheFamily) {
    // The return type is spelled out so that the message is copied into a string. Deduced from the
    // returns, it would be const char*, and e.what() would point into an exception that is gone
    // once the handler ends.
    const auto failure_of = [](const char* text) -> std::string {
        try {
            curve_families_from_json(CompanionJson::parse(text), "F");
        } catch (const UserError& e) {
            return e.what();
        }
        return "(no error)";
    };
    // The second argument of curve_families_from_json, here "F", opens each sentence and tells the
    // reader which source is at fault.
    EXPECT_EQ(failure_of(R"({"unit_families": {}})"), "F must hold an object mnemonic_families.");
    // An empty list is refused like a value of the wrong kind, with the same sentence.
    EXPECT_EQ(failure_of(R"({"mnemonic_families": {}, "unit_families": {"x": []}})"),
              "F unit family x must be a list of texts.");
    // One empty text spoils the whole list, although "GR" before it is fine.
    EXPECT_EQ(failure_of(R"({"mnemonic_families": {"g": {"mnemonics": ["GR", ""]}},
                             "unit_families": {}})"),
              "F mnemonic family g mnemonics must be a list of texts.");
    // The number 1 is not taken for true.
    EXPECT_EQ(failure_of(R"({"mnemonic_families": {"g": {"mnemonics": ["GR"],
                             "refuse_flags": 1}}, "unit_families": {}})"),
              "F mnemonic family g refuse_flags must be true or false.");
}

}  // namespace
}  // namespace strata
