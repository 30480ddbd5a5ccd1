// A template applied to one well: which candidate each slot takes (order, letter case, missing,
// all-null or outside the interval, flags), limits and fill values by the curve's unit, dropped
// overlays, fills (crossovers off the template's scales among them) and tracks, and the tracks
// written in the record's form.
#include "config/template_resolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/user_error.h"
#include "config/curve_families.h"
#include "config/log_template.h"
#include "config/template_files.h"

namespace strata {
namespace {

// A null sample is a quiet NaN. NaN is unequal even to itself, so a column holding one can't be
// compared with == and the tests check names and limits instead.
constexpr double NUL = std::numeric_limits<double>::quiet_NaN();

// One curve of a test well. The samples must number six, one for each depth that well_of writes,
// since nothing here pads or checks them.
struct Column {
    std::string mnemonic;
    std::string unit;
    std::vector<double> samples;
};

// A well of six stations 100..105 ft, DEPT first.
LasDataSet well_of(const std::vector<Column>& columns) {
    LasDataSet well;
    // The sample at index i lies at depth 100 + i, so an interval of 102 to 105 covers indices 2
    // to 5. The case tables below rely on this when they place values inside or outside the
    // interval.
    well.curves.push_back({"DEPT", "FT", "", {100, 101, 102, 103, 104, 105}});
    for (const Column& c : columns) {
        well.curves.push_back({c.mnemonic, c.unit, "", c.samples});
    }
    return well;
}

// Holds no null and neither 0 nor 1, so a curve with these samples has values in whichever part of
// the well is asked for and can't pass for a flag.
const std::vector<double> VALUES{50, 60, 70, 80, 90, 100};
const std::vector<double> ALL_NULL{NUL, NUL, NUL, NUL, NUL, NUL};

// Density and porosity each have two unit families, so a test can tell a value picked by the
// curve's unit from one that is merely the first listed. Only gamma_ray refuses flags. The cases
// below expect that refusal for GR even where a slot lists the mnemonics without naming the
// family.
const CurveFamilies& families() {
    // Parsed on the first call and then shared by reference, so the tests must leave it unchanged,
    // which the const ensures.
    static const CurveFamilies f = curve_families_from_json(CompanionJson::parse(R"({
        "mnemonic_families": {"gamma_ray": {"refuse_flags": true, "mnemonics": ["GR", "SGR"]}},
        "unit_families": {
            "density_g_cm3": ["g/cm3", "g/cc", "G/C3"],
            "density_kg_m3": ["kg/m3", "K/M3"],
            "gamma_api": ["API", "gAPI"],
            "porosity_fraction": ["v/v", "dec"],
            "porosity_percent": ["%", "pu"]
        }
    })"),
                                                            "families");
    return f;
}

// Takes the JSON array of tracks as text and wraps it in the object that a template file holds.
// The last argument, "test", is the name by which an error calls the template, as in "Template
// test finds none of its curves".
LogTemplate template_of(const std::string& tracks) {
    return log_template_from_json(CompanionJson::parse(R"({"tracks": )" + tracks + "}"), families(),
                                  "test");
}

// The tracks alone, where a case judges the tracks and not the notes.
std::vector<TrackRequest> tracks_of(const LogTemplate& log_template, const LasDataSet& well,
                                    double depth_start, double depth_end) {
    return resolve_template(log_template, well, depth_start, depth_end).tracks;
}

// One slot tried on one well. The columns are given in well order, which may differ from the order
// of the candidates in the slot.
struct PickCase {
    const char* name;
    // Raw JSON pasted into the template, so a single name carries its own quotes: "GR", ["GR",
    // "SGR"] or {"family": "gamma_ray"}.
    const char* slot;  // the curve member of the track under test
    std::vector<Column> columns;
    // May be greater than depth_end, since one case gives the interval from 105 to 102 and expects
    // the same choice as from 102 to 105.
    double depth_start;
    double depth_end;
    const char* chosen;  // "" when the track is dropped
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PickCase; a failure then shows the case's name instead of its raw bytes.
void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.name;
}

class CandidatePick : public ::testing::TestWithParam<PickCase> {};

TEST_P(CandidatePick, TakesTheFirstCandidateWithValuesThatIsNoFlagWhereFlagsAreRefused) {
    const PickCase& c = GetParam();
    std::vector<Column> columns = c.columns;
    columns.push_back({"ANCHOR", "", VALUES});  // a second track that is always kept
    const std::vector<TrackRequest> tracks = tracks_of(
        template_of(std::string(R"([{"curve": )") + c.slot + R"(}, {"curve": "ANCHOR"}])"),
        well_of(columns), c.depth_start, c.depth_end);
    if (std::string(c.chosen).empty()) {
        ASSERT_EQ(tracks.size(), 1u);
        EXPECT_EQ(tracks[0].curve, "ANCHOR");
    } else {
        ASSERT_EQ(tracks.size(), 2u);
        EXPECT_EQ(tracks[0].curve, c.chosen);
    }
}

// In FlagOnlyInsideTheIntervalCounts, GR reads 55 and 65 at 100 and 101 but 0, 1, 1, 0 from 102 to
// 105, so it is refused there and SGR is taken. ZeroOneAndOtherValuesIsNoFlag shows that a single
// 0.5 is enough to keep GR. In OnlyFlagsDropTheTrack, GR is a flag and SGR all null, so neither
// remains. The last case also lists DEPTH, a second column with values, and still expects no
// track.
INSTANTIATE_TEST_SUITE_P(
    Slots, CandidatePick,
    ::testing::Values(
        PickCase{"FirstCandidateWins",
                 R"(["GR", "SGR"])",
                 {{"SGR", "", VALUES}, {"GR", "", VALUES}},
                 100,
                 105,
                 "GR"},
        PickCase{
            "MissingCandidateIsPassed", R"(["GR", "SGR"])", {{"SGR", "", VALUES}}, 100, 105, "SGR"},
        PickCase{"ExactSpellingBeforeLetterCaseAside",
                 R"("GR")",
                 {{"gr", "", VALUES}, {"GR", "", VALUES}},
                 100,
                 105,
                 "GR"},
        PickCase{"LetterCaseAsideNamedAsTheWellWritesIt",
                 R"("GR")",
                 {{"Gr", "", VALUES}},
                 100,
                 105,
                 "Gr"},
        PickCase{"AllNullCountsAsMissing",
                 R"({"family": "gamma_ray"})",
                 {{"GR", "", ALL_NULL}, {"SGR", "", VALUES}},
                 100,
                 105,
                 "SGR"},
        PickCase{"ValuesOnlyOutsideTheIntervalCountAsMissing",
                 R"(["GR", "SGR"])",
                 {{"GR", "", {50, 60, NUL, NUL, NUL, NUL}}, {"SGR", "", VALUES}},
                 102,
                 105,
                 "SGR"},
        PickCase{"IntervalInEitherOrder",
                 R"(["GR", "SGR"])",
                 {{"GR", "", {50, 60, NUL, NUL, NUL, NUL}}, {"SGR", "", VALUES}},
                 105,
                 102,
                 "SGR"},
        PickCase{"OneValueAtTheIntervalEdgeIsEnough",
                 R"(["GR", "SGR"])",
                 {{"GR", "", {NUL, NUL, 70, NUL, NUL, NUL}}, {"SGR", "", VALUES}},
                 102,
                 105,
                 "GR"},
        PickCase{"FlagRefusedInAMeasurementSlot",
                 R"({"family": "gamma_ray"})",
                 {{"GR", "", {0, 1, 1, NUL, 0, 1}}, {"SGR", "", VALUES}},
                 100,
                 105,
                 "SGR"},
        PickCase{"AllZeroIsAFlagToo",
                 R"(["GR", "SGR"])",
                 {{"GR", "", {0, 0, 0, 0, 0, 0}}, {"SGR", "", VALUES}},
                 100,
                 105,
                 "SGR"},
        PickCase{"FlagOnlyInsideTheIntervalCounts",
                 R"(["GR", "SGR"])",
                 {{"GR", "", {55, 65, 0, 1, 1, 0}}, {"SGR", "", VALUES}},
                 102,
                 105,
                 "SGR"},
        PickCase{"ZeroOneAndOtherValuesIsNoFlag",
                 R"(["GR", "SGR"])",
                 {{"GR", "", {0, 1, 0.5, 1, 0, 1}}, {"SGR", "", VALUES}},
                 100,
                 105,
                 "GR"},
        PickCase{"FlagTakenOutsideMeasurementSlots",
                 R"(["SAND_FLAG"])",
                 {{"SAND_FLAG", "", {0, 1, 1, 0, 0, 1}}},
                 100,
                 105,
                 "SAND_FLAG"},
        PickCase{
            "NoCandidateDropsTheTrack", R"(["GR", "SGR"])", {{"GRC", "", VALUES}}, 100, 105, ""},
        PickCase{"OnlyFlagsDropTheTrack",
                 R"(["GR", "SGR"])",
                 {{"GR", "", {1, 1, 1, 1, 1, 1}}, {"SGR", "", ALL_NULL}},
                 100,
                 105,
                 ""},
        PickCase{"TheDepthColumnIsNeverACurve",
                 R"(["DEPT", "DEPTH"])",
                 {{"DEPTH", "", VALUES}},
                 100,
                 105,
                 ""}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

struct UnitCase {
    const char* unit;
    // No value means that the track carries no limits and its scale stays automatic.
    std::optional<CurveLimits> limits;
};

// The quotes make an empty unit and the blanks around " g/cc " visible in a failure.
void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << "unit '" << c.unit << "'";
}

class LimitsByUnit : public ::testing::TestWithParam<UnitCase> {};

TEST_P(LimitsByUnit, FollowTheCurvesUnitOrStayAutomatic) {
    const auto tracks =
        tracks_of(template_of(R"([{"curve": "RHOB", "limits": {"density_g_cm3": [1.95, 2.95],
                                                     "density_kg_m3": [1950, 2950]}}])"),
                  well_of({{"RHOB", GetParam().unit, VALUES}}), 100, 105);
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].limits, GetParam().limits) << GetParam().unit;
    EXPECT_EQ(tracks[0].preset, RangePreset::Auto);
}

// A track keeps the template's width, also when an overlay takes over its missing main curve;
// a track without one shares the column.
TEST(TemplateTracks, KeepTheTemplatesWidths) {
    const auto tracks = tracks_of(
        template_of(R"([{"curve": "GR", "width_in": 2.4},
                        {"curve": "ILD", "overlays": [{"curve": "ILM"}], "width_in": 3},
                        {"curve": "RHOB"}])"),
        well_of({{"GR", "", VALUES}, {"ILM", "", VALUES}, {"RHOB", "", VALUES}}), 100, 105);
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_EQ(tracks[0].width_in, 2.4);
    EXPECT_EQ(tracks[1].curve, "ILM");
    EXPECT_EQ(tracks[1].width_in, 3.0);
    EXPECT_FALSE(tracks[2].width_in);
    EXPECT_EQ(tracks_json(tracks)[1]["width_in"], 3.0);
    EXPECT_FALSE(tracks_json(tracks)[2].contains("width_in"));
}

INSTANTIATE_TEST_SUITE_P(Units, LimitsByUnit,
                         ::testing::Values(UnitCase{"g/cm3", CurveLimits{1.95, 2.95}},
                                           UnitCase{"G/C3", CurveLimits{1.95, 2.95}},
                                           UnitCase{" g/cc ", CurveLimits{1.95, 2.95}},
                                           UnitCase{"K/M3", CurveLimits{1950, 2950}},
                                           UnitCase{"kg/m3", CurveLimits{1950, 2950}},
                                           // Automatic, rounded outward from 50..100.
                                           UnitCase{"", CurveLimits{50, 100}},
                                           UnitCase{"lb/ft3", CurveLimits{50, 100}}));

TEST(TemplateResolution, LimitsForAnyUnitApplyWhateverTheUnit) {
    const auto tracks = tracks_of(template_of(R"([{"curve": "DT", "limits": [140, 40]}])"),
                                  well_of({{"DT", "", VALUES}}), 100, 105);
    EXPECT_EQ(tracks[0].limits, (CurveLimits{140, 40}));
}

TEST(TemplateResolution, OverlaysTakeCurvesNotYetInTheTrackAndMissingOnesAreDropped) {
    const auto tracks = tracks_of(template_of(R"([{
        "curve": ["ILD", "RT"], "scale": "log",
        "overlays": [{"curve": ["ILD", "ILM"], "color": "#0000ff", "dash": "dashed"},
                     {"curve": ["SFLU", "SFL"]},
                     {"curve": "RXO", "scale": "linear", "limits": [1, 100]}]
    }])"),
                                  well_of({{"ILD", "ohmm", VALUES},
                                           {"ILM", "ohmm", VALUES},
                                           {"SFLU", "ohmm", ALL_NULL},
                                           {"RXO", "ohmm", VALUES}}),
                                  100, 105);
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].curve, "ILD");
    EXPECT_EQ(tracks[0].horizontal_scale, HorizontalScale::Log);
    // ILD and ILM, both in ohmm on the log scale, share one automatic scale around 50..100.
    EXPECT_EQ(tracks[0].limits, (CurveLimits{50, 100}));
    EXPECT_EQ(
        tracks[0].overlays,
        (std::vector<OverlayRequest>{
            {"ILM", std::nullopt, CurveLimits{50, 100}, RgbColor{0, 0, 255}, LineDash::Dashed},
            {"RXO", HorizontalScale::Linear, CurveLimits{1, 100}, std::nullopt, std::nullopt}}));
}

TEST(TemplateResolution, FillsNameTheTracksCurvesAndPlaceValuesByTheOtherSidesUnit) {
    const auto tracks = tracks_of(template_of(R"([{
        "curve": ["NPHI", "NPLS"],
        "overlays": [{"curve": "rhob"}, {"curve": "DPHI"}],
        "fills": [
            {"from": {"curve": "RHOB"}, "to": {"curve": ["NPHI", "NPLS"]}, "color": "#ff0000"},
            {"from": {"curve": "DPHI"}, "to": {"value": {"porosity_fraction": 0.1,
                                                          "porosity_percent": 10}},
             "color": "#00ff00", "opacity": 0.2},
            {"from": {"value": {"density_g_cm3": 2.65}}, "to": {"curve": "RHOB"},
             "color": "#0000ff"},
            {"from": {"edge": "left"}, "to": {"value": {"porosity_percent": 30}},
             "color": "#000000"},
            {"from": {"curve": "PEF"}, "to": {"edge": "right"}, "color": "#000000"},
            {"from": {"value": {"density_kg_m3": 2650}}, "to": {"curve": "RHOB"},
             "color": "#000000"}
        ]
    }])"),
                                  well_of({{"NPLS", "%", VALUES},
                                           {"RhoB", "g/cc", VALUES},
                                           {"DPHI", "v/v", VALUES},
                                           {"PEF", "b/e", VALUES}}),
                                  100, 105);
    ASSERT_EQ(tracks.size(), 1u);
    const FillSide rhob{FillSide::Kind::Curve, "RhoB", 0.0};
    const FillSide npls{FillSide::Kind::Curve, "NPLS", 0.0};
    const FillSide dphi{FillSide::Kind::Curve, "DPHI", 0.0};
    const auto value = [](double v) { return FillSide{FillSide::Kind::Value, "", v}; };
    EXPECT_EQ(
        tracks[0].fills,
        (std::vector<FillRequest>{
            {rhob, npls, RgbColor{255, 0, 0}, 0.4},
            // DPHI is a fraction: the fraction's value.
            {dphi, value(0.1), RgbColor{0, 255, 0}, 0.2},
            {value(2.65), rhob, RgbColor{0, 0, 255}, 0.4},
            // An edge's value is read on the main curve's scale (NPLS, in percent).
            {FillSide{FillSide::Kind::LeftEdge, "", 0.0}, value(30), RgbColor{0, 0, 0}, 0.4}}))
        << "the PEF fill names no curve of the track and the kg/m3 value fits no unit of RhoB";
}

TEST(TemplateResolution, ACrossoverNeedsBothCurvesOnTheTemplatesScales) {
    // Neutron and density with the crossover shaded, and an edge fill to the density curve.
    const LogTemplate log_template = template_of(R"([{
        "curve": "NPHI",
        "limits": {"porosity_fraction": [0.45, -0.15], "porosity_percent": [45, -15]},
        "overlays": [{"curve": "RHOB", "limits": {"density_g_cm3": [1.95, 2.95]}},
                     {"curve": "PEF"}],
        "fills": [
            {"from": {"curve": "RHOB"}, "to": {"curve": "NPHI"}, "color": "#ff8c00"},
            {"from": {"curve": "PEF"}, "to": {"curve": "NPHI"}, "color": "#000000"},
            {"from": {"edge": "left"}, "to": {"curve": "RHOB"}, "color": "#0000ff"}
        ]
    }])");
    const FillSide rhob{FillSide::Kind::Curve, "RHOB", 0.0};
    const FillSide nphi{FillSide::Kind::Curve, "NPHI", 0.0};
    const FillSide pef{FillSide::Kind::Curve, "PEF", 0.0};
    const FillRequest crossover{rhob, nphi, RgbColor{255, 140, 0}, 0.4};
    const FillRequest pef_to_neutron{pef, nphi, RgbColor{0, 0, 0}, 0.4};
    const FillRequest edge{FillSide{FillSide::Kind::LeftEdge, "", 0.0}, rhob, RgbColor{0, 0, 255},
                           0.4};
    struct Case {
        const char* nphi_unit;
        const char* rhob_unit;
        std::vector<FillRequest> fills;
    };
    // A curve whose unit fits none of its template limits is drawn on automatic limits; a fill
    // between it and another curve would shade where the measurements do not cross. A fill with
    // a curve the template leaves automatic, or with an edge, keeps its meaning.
    const std::vector<Case> cases = {
        {"v/v", "g/cc", {crossover, pef_to_neutron, edge}},
        {"v/v", "", {pef_to_neutron, edge}},
        {"ohmm", "g/cc", {edge}},
        {"", "", {edge}},
    };
    for (const Case& c : cases) {
        const auto tracks = tracks_of(log_template,
                                      well_of({{"NPHI", c.nphi_unit, VALUES},
                                               {"RHOB", c.rhob_unit, VALUES},
                                               {"PEF", "b/e", VALUES}}),
                                      100, 105);
        ASSERT_EQ(tracks.size(), 1u);
        EXPECT_EQ(tracks[0].fills, c.fills)
            << "NPHI in '" << c.nphi_unit << "', RHOB in '" << c.rhob_unit << "'";
    }
}

TEST(TemplateResolution, ATemplateThatLeavesNoTrackIsASentence) {
    try {
        tracks_of(template_of(R"([{"curve": {"family": "gamma_ray"}}, {"curve": "ILD"}])"),
                  well_of({{"GR", "API", {1, 0, NUL, NUL, 20, 30}}, {"ILD", "", ALL_NULL}}), 101,
                  103);
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(),
                     "Template test finds none of its curves with values between 101 and 103 in "
                     "this well.");
    }
}

// The first track shows what is written when only the curve and preset are set, the second what
// each optional member adds.
TEST(TemplateResolution, TracksAreWrittenInTheRecordsForm) {
    TrackRequest plain;
    // Neither scale nor limits are set here, yet the expected record has "scale": "linear" and no
    // "limits" member: the scale is written from its default, while unset optional members are
    // left out.
    plain.curve = "GR";
    plain.preset = RangePreset::Gamma;
    TrackRequest full;
    full.curve = "NPHI";
    // The preset is left at its default, so the record holds both "type": "auto" and these limits.
    full.limits = CurveLimits{0.45, -0.15};
    full.color = RgbColor{0x1f, 0x4f, 0xd6};
    full.dash = LineDash::Dotted;
    // Each overlay leaves different members unset. An unset scale must be absent from the record,
    // not filled in as linear as it is for a track.
    full.overlays = {
        {"RHOB", std::nullopt, CurveLimits{1.95, 2.95}, RgbColor{255, 0, 0}, std::nullopt},
        {"ILD", HorizontalScale::Log, std::nullopt, std::nullopt, LineDash::Solid}};
    // Between them the fills use all four kinds of side. Each side is written as one member chosen
    // by its kind, so the empty name and the 0.0 that pad the other fields must not show up in the
    // record.
    full.fills = {{{FillSide::Kind::Curve, "RHOB", 0.0},
                   {FillSide::Kind::Curve, "NPHI", 0.0},
                   RgbColor{255, 140, 0},
                   0.5},
                  {{FillSide::Kind::LeftEdge, "", 0.0},
                   {FillSide::Kind::Value, "", 0.3},
                   RgbColor{0, 0, 0},
                   0.4},
                  {{FillSide::Kind::Value, "", 2.0},
                   {FillSide::Kind::RightEdge, "", 0.0},
                   RgbColor{0, 0, 0},
                   1.0}};
    // The expected text is parsed and dumped again, so its line breaks and indents play no part in
    // the comparison.
    EXPECT_EQ(tracks_json({plain, full}).dump(), CompanionJson::parse(R"([
        {"curve": "GR", "scale": "linear", "type": "gamma"},
        {"curve": "NPHI", "scale": "linear", "type": "auto", "limits": [0.45, -0.15],
         "color": "#1f4fd6", "dash": "dotted",
         "overlays": [{"curve": "RHOB", "limits": [1.95, 2.95], "color": "#ff0000"},
                      {"curve": "ILD", "scale": "log", "dash": "solid"}],
         "fills": [{"from": {"curve": "RHOB"}, "to": {"curve": "NPHI"}, "color": "#ff8c00",
                    "opacity": 0.5},
                   {"from": {"edge": "left"}, "to": {"value": 0.3}, "color": "#000000",
                    "opacity": 0.4},
                   {"from": {"value": 2.0}, "to": {"edge": "right"}, "color": "#000000",
                    "opacity": 1.0}]}
    ])")
                                                     .dump());
}

// The families shipped beside the templates: the rules below are judged on the real data.
const CurveFamilies& shipped_families() {
    static const CurveFamilies f =
        load_curve_families(std::filesystem::path(STRATA_SOURCE_DIR) / "templates" / "families" /
                            "curve_families.json");
    return f;
}

LogTemplate shipped_template_of(const std::string& tracks) {
    return log_template_from_json(CompanionJson::parse(R"({"tracks": )" + tracks + "}"),
                                  shipped_families(), "test");
}

const char* const NEUTRON_DENSITY = R"([{
    "curve": {"family": "neutron"},
    "limits": {"porosity_fraction": [0.45, -0.15], "porosity_percent": [45, -15]},
    "overlays": [{"curve": {"family": "density"},
                  "limits": {"density_g_cm3": [1.95, 2.95], "density_kg_m3": [1950, 2950]}}],
    "fills": [{"from": {"curve": {"family": "density"}}, "to": {"curve": {"family": "neutron"}},
               "color": "#ff8c00"}]
}])";

const char* const RESISTIVITY = R"([{
    "curve": {"family": "resistivity_deep"}, "scale": "log",
    "limits": {"resistivity_ohm_m": [0.2, 2000]},
    "overlays": [{"curve": {"family": "resistivity_shallow"},
                  "limits": {"resistivity_ohm_m": [0.2, 2000]}}]
}])";

TEST(TemplateUnits, ANeutronInPuWithFractionsAndAUnitlessDensityKeepTheScalesAndTheCrossover) {
    const TemplateTracks resolved =
        resolve_template(shipped_template_of(NEUTRON_DENSITY),
                         well_of({{"NPHI", "PU", {0.1, 0.2, 0.3, 0.25, 0.15, 0.2}},
                                  {"RHOB", "", {2.2, 2.3, 2.4, 2.5, 2.6, 2.45}}}),
                         100, 105);
    ASSERT_EQ(resolved.tracks.size(), 1u);
    const TrackRequest& track = resolved.tracks[0];
    EXPECT_EQ(track.limits, (CurveLimits{0.45, -0.15}));
    ASSERT_EQ(track.overlays.size(), 1u);
    EXPECT_EQ(track.overlays[0].limits, (CurveLimits{1.95, 2.95}));
    EXPECT_EQ(track.fills.size(), 1u) << "the crossover is drawn on the template's scales";
    EXPECT_EQ(resolved.notes,
              (Notes{{"neutron porosity", "filled by NPHI; bulk density by RHOB."},
                     {"NPHI", "written in PU but its values are in v/v; read as v/v."},
                     {"RHOB", "no unit in the file; read as g/cm3 from its values."}}));
}

TEST(TemplateSlots, AnOverlayIsNamedInTheNoteByTheMeasurementItWasPickedAs) {
    const TemplateTracks resolved =
        resolve_template(shipped_template_of(R"([{"curve": {"family": "neutron"},
            "overlays": [{"curve": [{"family": "density"}, {"family": "density_porosity"}]}]}])"),
                         well_of({{"NPHI", "V/V", {0.1, 0.2, 0.3, 0.25, 0.15, 0.2}},
                                  {"DPHI", "V/V", {0.1, 0.2, 0.3, 0.25, 0.15, 0.2}}}),
                         100, 105);
    ASSERT_FALSE(resolved.notes.empty());
    EXPECT_EQ(resolved.notes.front(),
              (Note{"neutron porosity", "filled by NPHI; density porosity by DPHI."}));
}

TEST(TemplateUnits, ResistivitiesOfOneTrackShareOneScale) {
    struct Case {
        const char* name;
        const char* deep_unit;
        const char* shallow_unit;
        CurveLimits limits;  // of both
    };
    const std::vector<double> deep{0.1, 3, 40, 1258, 9, 2};
    const std::vector<double> shallow{0.13, 2, 30, 5000, 7, 1};
    for (const Case& c : {Case{"one written, one unknown", "ohm.m", "UNKNOWN", {0.2, 2000}},
                          Case{"both unknown", "", "", {0.2, 2000}},
                          // A unit the families do not place, written alike on both: one
                          // automatic scale around both, rounded outward.
                          Case{"both in a unit not placed", "OHM.FT", "ohm.ft", {0.1, 5000}}}) {
        const auto tracks = tracks_of(
            shipped_template_of(RESISTIVITY),
            well_of({{"RD", c.deep_unit, deep}, {"RS", c.shallow_unit, shallow}}), 100, 105);
        ASSERT_EQ(tracks.size(), 1u) << c.name;
        ASSERT_EQ(tracks[0].overlays.size(), 1u) << c.name;
        EXPECT_EQ(tracks[0].limits, c.limits) << c.name;
        EXPECT_EQ(tracks[0].overlays[0].limits, c.limits) << c.name;
    }
}

TEST(TemplateUnits, AutomaticLimitsLeftInATemplatesTrackAreRoundAndHoldTheExtremes) {
    // A gamma ray in counts: the template's API limits do not apply; a curve that sits at its
    // greatest value most of the interval stays inside the track.
    const TemplateTracks resolved = resolve_template(
        shipped_template_of(R"([{"curve": {"family": "gamma_ray"},
                                                  "limits": {"gamma_api": [0, 150]}}])"),
        well_of({{"GR", "CPS", {12, 187.5, 187.5, 187.5, 187.5, 187.5}}}), 100, 105);
    EXPECT_EQ(resolved.tracks[0].limits, (CurveLimits{0, 200}));
    EXPECT_EQ(resolved.notes.back(),
              (Note{"GR", "unit CPS is not one the template places; automatic limits."}));
    // A preset track keeps its preset's limits.
    const auto preset = tracks_of(shipped_template_of(R"([{"curve": "GR", "type": "gamma"}])"),
                                  well_of({{"GR", "API", VALUES}}), 100, 105);
    EXPECT_EQ(preset[0].limits, std::nullopt);
}

TEST(TemplateUnits, ABackupIsLeftOutWithANoteWhereTheLimitsComeFromTheCurvesOwnValues) {
    const std::string gamma_with_backup = R"([{"curve": {"family": "gamma_ray"},
        "limits": {"gamma_api": [0, 150]}, "backup": {"scale_factor": 2}}])";
    // In API the template's limits apply and the backup continues them.
    const TemplateTracks placed = resolve_template(shipped_template_of(gamma_with_backup),
                                                   well_of({{"GR", "API", VALUES}}), 100, 105);
    ASSERT_TRUE(placed.tracks[0].backup);
    // In counts the limits hold every value, so a backup could never be drawn.
    const TemplateTracks counted = resolve_template(
        shipped_template_of(gamma_with_backup),
        well_of({{"GR", "CPS", {12, 187.5, 187.5, 187.5, 187.5, 187.5}}}), 100, 105);
    EXPECT_FALSE(counted.tracks[0].backup);
    EXPECT_EQ(counted.notes.back(),
              (Note{"GR",
                    "no backup: its limits come from its own values, which the track holds "
                    "whole."}));
}

TEST(TemplateSlots, AnOverlayTakesOverATrackWhoseMainCurveIsMissing) {
    const TemplateTracks resolved =
        resolve_template(shipped_template_of(NEUTRON_DENSITY),
                         well_of({{"RHOB", "g/cc", {2.2, 2.3, 2.4, 2.5, 2.6, 2.45}}}), 100, 105);
    ASSERT_EQ(resolved.tracks.size(), 1u) << "a well with density but no neutron keeps the track";
    EXPECT_EQ(resolved.tracks[0].curve, "RHOB");
    EXPECT_EQ(resolved.tracks[0].limits, (CurveLimits{1.95, 2.95}));
    EXPECT_TRUE(resolved.tracks[0].overlays.empty());
    EXPECT_TRUE(resolved.tracks[0].fills.empty());
    EXPECT_EQ(resolved.notes,
              (Notes{{"neutron porosity",
                      "no candidate curve in this well; bulk density takes its track."},
                     {"bulk density", "filled by RHOB."},
                     {"bulk density",
                      "shading from bulk density to neutron porosity left out: no "
                      "neutron porosity curve in the track."}}));
}

TEST(TemplateSlots, EachSlotLeftEmptyIsSaidWithWhy) {
    const TemplateTracks resolved = resolve_template(
        shipped_template_of(R"([{"curve": {"family": "gamma_ray"},
                                 "overlays": [{"curve": {"family": "caliper"}},
                                              {"curve": {"family": "bit_size"}}]},
                                {"curve": {"family": "sonic"}},
                                {"curve": {"family": "neutron"}}])"),
        well_of(
            {{"GR", "API", VALUES}, {"CALI", "in", ALL_NULL}, {"NPHI", "v/v", {0, 1, 1, 0, 0, 1}}}),
        100, 105);
    ASSERT_EQ(resolved.tracks.size(), 1u);
    EXPECT_EQ(resolved.notes,
              (Notes{{"caliper", "no candidate curve holds values between 100 and 105."},
                     {"bit size", "no candidate curve in this well."},
                     {"gamma ray", "filled by GR."},
                     {"compressional slowness",
                      "no candidate curve in this well; the track is left out."},
                     {"neutron porosity",
                      "its candidate curves hold only flags (0 and 1); the track is left out."}}));
    for (const Note& note : resolved.notes) {
        EXPECT_EQ(note.sentence.back(), '.') << note_text(note);
    }
}

struct FoundCase {
    const char* name;
    std::vector<LasCurve> curves;
    std::vector<LasHeaderItem> parameters;
    const char* chosen;
};

void PrintTo(const FoundCase& c, std::ostream* os) {
    *os << c.name;
}

class DensitySlot : public ::testing::TestWithParam<FoundCase> {};

TEST_P(DensitySlot, TakesVendorNamesThenDescriptionsThenTLFamilies) {
    LasDataSet well = well_of({});
    for (LasCurve curve : GetParam().curves) {
        curve.samples = {2.2, 2.3, 2.4, 2.5, 2.6, 2.45};
        well.curves.push_back(curve);
    }
    well.parameters = GetParam().parameters;
    const auto tracks = tracks_of(
        shipped_template_of(R"([{"curve": {"family": "density"}}, {"curve": "ANCHOR"}])"),
        [&] {
            well.curves.push_back({"ANCHOR", "", "", VALUES});
            return well;
        }(),
        100, 105);
    EXPECT_EQ(tracks.front().curve, GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Wells, DensitySlot,
    ::testing::Values(
        FoundCase{"BakerSuffix", {{"BDCFM", "g/cc", "", {}}}, {}, "BDCFM"},
        FoundCase{"Parenthesised", {{"DEN(CDL)", "g/cc", "", {}}}, {}, "DEN(CDL)"},
        FoundCase{"KnownUnitBeforeUnknown",
                  {{"RHOB", "UNKNOWN", "", {}}, {"RHOZ", "G/C3", "", {}}},
                  {},
                  "RHOZ"},
        FoundCase{"DescriptionWhenTheMnemonicSaysNothing",
                  {{"BQP1", "K/M3", "3  BULK DENSITY", {}}},
                  {},
                  "BQP1"},
        FoundCase{"MnemonicBeforeDescription",
                  {{"XD", "g/cc", "Bulk Density {F13.4}", {}}, {"ZDEN", "g/cc", "", {}}},
                  {},
                  "ZDEN"},
        FoundCase{
            "TheLongestNameWins", {{"XC", "g/cc", "Bulk Density Correction", {}}}, {}, "ANCHOR"},
        FoundCase{"TLFamilyParameter",
                  {{"L1_D", "g/cc", "", {}}},
                  {{"TLFamily_L1_D", "", "Bulk Density", ""}},
                  "L1_D"}),
    [](const ::testing::TestParamInfo<FoundCase>& info) { return std::string(info.param.name); });

TEST(TemplateSlots, DensityPorosityStandsInForAMissingBulkDensityInTheShippedTripleCombo) {
    const LogTemplate triple =
        load_log_template("triple-combo", {std::filesystem::path(STRATA_SOURCE_DIR) / "templates"});
    const TemplateTracks resolved =
        resolve_template(triple,
                         well_of({{"NPHI", "v/v", {0.1, 0.2, 0.3, 0.25, 0.15, 0.2}},
                                  {"DPHI", "v/v", {0.12, 0.18, 0.33, 0.2, 0.1, 0.22}},
                                  {"LLS", "ohmm", VALUES},
                                  {"MSFL", "ohmm", VALUES}}),
                         100, 105);
    ASSERT_EQ(resolved.tracks.size(), 2u);
    EXPECT_EQ(resolved.tracks[0].curve, "LLS") << "LLS is the deep resistivity when none is deeper";
    ASSERT_EQ(resolved.tracks[0].overlays.size(), 1u);
    EXPECT_EQ(resolved.tracks[0].overlays[0].curve, "MSFL");
    ASSERT_EQ(resolved.tracks[1].overlays.size(), 1u);
    EXPECT_EQ(resolved.tracks[1].overlays[0].curve, "DPHI");
    EXPECT_EQ(resolved.tracks[1].overlays[0].limits, (CurveLimits{0.45, -0.15}));
    EXPECT_EQ(resolved.tracks[1].fills.size(), 1u);
}

}  // namespace
}  // namespace strata
