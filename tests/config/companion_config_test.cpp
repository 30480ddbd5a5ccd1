#include "config/companion_config.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <vector>

#include "common/user_error.h"
#include "config/companion_json.h"
#include "config/companion_request.h"
#include "support/file_size_limit.h"
#include "support/plot_requests.h"
#include "support/temp_folder.h"
#include "support/track_extras.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// ordered_json keeps members in the order they were inserted, so comparing this list checks the
// order of the members as well as their presence.
std::vector<std::string> keys_of(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

using test_support::read_file;
using test_support::write_file;

// A valid imperial record for the well of WellFixture.
Json imperial_record() {
    return Json::parse(R"({
        "schema_version": 1,
        "source_las": "A-1.las",
        "depth_start": 1000.0,
        "depth_end": 2500.5,
        "depth_units": "ft",
        "vertical_scale": 5,
        "tracks": [
            {"curve": "GR", "scale": "linear", "type": "gamma"},
            {"curve": "ILD", "scale": "log", "type": "res"}
        ]
    })");
}

using test_support::curve_side;
using test_support::edge_side;
using test_support::fill;
using test_support::overlay;
using test_support::plot_request;
using test_support::track;
using test_support::value_side;

// The same record as a request.
PlotRequest imperial_request() {
    // The member values have to match imperial_record: tests compare this request with the one
    // read from that record, and the bytes saved from it with the text of that record.
    return plot_request("A-1.las", 1000.0, 2500.5, DepthUnit::Feet, 5,
                        {track("GR", "linear", "gamma"), track("ILD", "log", "res")});
}

// The curves a track may name. The index curve DEPT is left out, and the "index curve" row relies
// on that to be refused.
const std::vector<std::string> kCurves{"GR", "ILD", "RHOB"};
constexpr double kMin = 1000.0;
// Lies above the record's depth_end of 2500.5, so the tests can move the end up to the limit and
// just past it.
constexpr double kMax = 2500.75;

// Builds the inspection result by hand, so no LAS file has to be parsed. The unit passes through
// normalize_depth_unit, which lets a test give any spelling, such as "FT" or "metres".
LasInspection well_of(std::string_view unit = "ft", double depth_min = kMin,
                      double depth_max = kMax) {
    return {kCurves, depth_min, depth_max, normalize_depth_unit(unit)};
}

// The sentence request_from_json gives for `data` against the well A-1.las, or "valid".
std::string validation_of(const Json& data, std::string_view unit = "ft",
                          const fs::path& las = fs::path("wells") / "A-1.las") {
    // Only UserError is turned into text. An exception of another type leaves the function and
    // fails the test, so a fault in the JSON library's own words cannot pass for a validation
    // sentence.
    try {
        request_from_json(data, las, well_of(unit));
    } catch (const UserError& error) {
        return error.what();
    }
    return "valid";
}

// ---------------------------------------------------------------------------------------------
// companion_path

TEST(ConfigPath, ReplacesTheExtensionOfTheFileNameOnly) {
    EXPECT_EQ(companion_path("A.las"), fs::path("A.json"));
    EXPECT_EQ(companion_path("WELL.LAS"), fs::path("WELL.json"));
    EXPECT_EQ(companion_path(fs::path("d.ir") / "WELL"), fs::path("d.ir") / "WELL.json");
    EXPECT_EQ(companion_path(fs::path("x") / "A.b.las"), fs::path("x") / "A.b.json");
}

// ---------------------------------------------------------------------------------------------
// default_request and prepare_scale_config

TEST(DefaultRequest, ImperialWellGetsTwoTracksOfTheFirstCurvesAndScaleFive) {
    // The source is stored as the bare file name without its folder, and the interval is the full
    // range of the well. The curves are taken in file order, so RHOB, the third, is not used.
    const PlotRequest request = default_request(fs::path("in") / "A-1.las", well_of("FT"));
    EXPECT_EQ(request.source_las, "A-1.las");
    EXPECT_EQ(request.depth_start, kMin);
    EXPECT_EQ(request.depth_end, kMax);
    EXPECT_EQ(request.depth_unit, DepthUnit::Feet);
    EXPECT_EQ(request.vertical_scale, 5);
    EXPECT_EQ(request.tracks, (std::vector<TrackRequest>{track("GR"), track("ILD")}));
    // Saved as the Plot command saves every request.
    const Json data = request_json(request);
    EXPECT_EQ(keys_of(data),
              (std::vector<std::string>{"schema_version", "source_las", "depth_start", "depth_end",
                                        "depth_units", "vertical_scale", "tracks"}));
    // A whole number such as 1000 must still be stored as a floating-point value, so that it is
    // written as 1000.0.
    EXPECT_TRUE(data["depth_start"].is_number_float());
    EXPECT_EQ(data["tracks"], Json::parse(R"([
        {"curve": "GR", "scale": "linear", "type": "auto"},
        {"curve": "ILD", "scale": "linear", "type": "auto"}])"));
    // Limits, colours, overlays and the other optional members are left out of a default track
    // instead of being written as null or empty.
    EXPECT_EQ(keys_of(data["tracks"][0]), (std::vector<std::string>{"curve", "scale", "type"}));
}

TEST(DefaultRequest, MetricWellGetsScale200) {
    const PlotRequest request = default_request("B.las", well_of("metres", 10.0, 20.0));
    // The request has one vertical_scale field for both unit systems. The unit decides the JSON
    // member it is written to: metric_scale for metres, vertical_scale for feet.
    EXPECT_EQ(request.vertical_scale, 200);
    EXPECT_EQ(request.depth_unit, DepthUnit::Metres);
    const Json data = request_json(request);
    EXPECT_EQ(data["metric_scale"], 200);
    EXPECT_FALSE(data.contains("vertical_scale"));
    EXPECT_EQ(data["depth_units"], "m");
}

TEST(DefaultRequest, ASingleCurveFillsBothTracksAndSingleStationIsNotRefused) {
    // With one curve the second track repeats the first. Equal ends pass here, although
    // request_from_json refuses equal ends in the "equal ends" row below; a default has to exist
    // even for a well with one station.
    const PlotRequest request = default_request("C.las", {{"GR"}, 1500.0, 1500.0, DepthUnit::Feet});
    EXPECT_EQ(request.tracks[0].curve, "GR");
    EXPECT_EQ(request.tracks[1].curve, "GR");
    EXPECT_EQ(request.depth_start, request.depth_end);
}

TEST(DefaultRequest, CurvesWithoutASingleValueAreNotDefaultTracks) {
    LasInspection well{{"SP", "SN", "GR", "ILD"}, kMin, kMax, DepthUnit::Feet};
    well.curves_without_values = {"SP", "SN"};
    EXPECT_EQ(default_request("D.las", well).tracks,
              (std::vector<TrackRequest>{track("GR"), track("ILD")}));
    well.curves_without_values = {"SP", "SN", "ILD"};
    EXPECT_EQ(default_request("D.las", well).tracks,
              (std::vector<TrackRequest>{track("GR"), track("GR")}));
    // A well whose every curve is empty keeps the first curves: Plot then says why.
    well.curves_without_values = well.curves;
    EXPECT_EQ(default_request("D.las", well).tracks,
              (std::vector<TrackRequest>{track("SP"), track("SN")}));
}

TEST(DefaultRequest, RefusesAWellWithoutPlottableCurves) {
    try {
        default_request("C.las", {{}, 1.0, 2.0, DepthUnit::Feet});
        // Reached only when no exception came; FAIL records the failure and leaves the test.
        FAIL() << "no refusal";
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(), "LAS file does not contain any plottable curves.");
    }
}

TEST(PrepareScaleConfig, SettlesTheScaleMemberOfTheUnitKeepingMemberOrder) {
    struct Case {
        const char* input;
        const char* unit;
        const char* prepared;  // compact JSON, member order significant
    };
    // The member of the other unit system is dropped and a missing one is added at the end with
    // its default. In the first row vertical_scale goes, then metric_scale 200 and depth_units
    // follow b. A member already present keeps its place and only its value changes: in the third
    // row depth_units turns from null to "ft" ahead of tracks. A vertical_scale of null counts as
    // present, so no default covers it, and validation refuses it later.
    const std::vector<Case> cases{
        // Older metric file: the inches-per-100-ft value is dropped, never read as 1:N.
        {R"({"a":1,"vertical_scale":5,"b":2})", "m",
         R"({"a":1,"b":2,"metric_scale":200,"depth_units":"m"})"},
        {R"({"metric_scale":500,"vertical_scale":5,"depth_units":"metres"})", "m",
         R"({"metric_scale":500,"depth_units":"m"})"},
        {R"({"metric_scale":200,"depth_units":null,"tracks":[]})", "ft",
         R"({"depth_units":"ft","tracks":[],"vertical_scale":5})"},
        {R"({"vertical_scale":10,"depth_units":"F"})", "feet",
         R"({"vertical_scale":10,"depth_units":"ft"})"},
        {R"({"vertical_scale":null})", "ft", R"({"vertical_scale":null,"depth_units":"ft"})"},
        {R"({})", "m", R"({"metric_scale":200,"depth_units":"m"})"},
    };
    for (const Case& c : cases) {
        Json data = Json::parse(c.input);
        Json& same = prepare_scale_config(data, normalize_depth_unit(c.unit));
        // The function changes its argument in place and returns a reference to it, not to a copy.
        EXPECT_EQ(&same, &data);
        // The text is compared so that a change in the order of the members fails too.
        EXPECT_EQ(data.dump(), c.prepared) << c.input;
    }
}

TEST(PrepareScaleConfig, RefusesDeclaredUnitsThatDifferOrAreUnsupported) {
    // The declared unit is normalized before it is compared: "M." is metres, so against a well in
    // feet it differs but is not unsupported. An empty string is an unsupported unit, unlike null,
    // which counts as not declared. A value that is not text is quoted in the message as its JSON
    // form, so 3 appears as '3'.
    const std::vector<std::tuple<const char*, const char*, const char*>> cases{
        {R"({"depth_units":"ft"})", "m", "Saved depth units differ from the selected LAS file."},
        {R"({"depth_units":"M."})", "ft", "Saved depth units differ from the selected LAS file."},
        {R"({"depth_units":""})", "m", "Unsupported LAS depth unit ''; expected ft or m."},
        {R"({"depth_units":3})", "m", "Unsupported LAS depth unit '3'; expected ft or m."},
        {R"({"depth_units":"km"})", "m", "Unsupported LAS depth unit 'km'; expected ft or m."},
        {R"([])", "m", "JSON configuration must be an object."},
    };
    for (const auto& [input, unit, message] : cases) {
        Json data = Json::parse(input);
        try {
            prepare_scale_config(data, normalize_depth_unit(unit));
            // ADD_FAILURE, unlike FAIL, does not leave the test, so the remaining rows still run.
            ADD_FAILURE() << input << " was accepted";
        } catch (const UserError& error) {
            EXPECT_STREQ(error.what(), message) << input;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// request_from_json

TEST(ValidateConfig, GivesTheRequestOfAValidRecordAndWritesItBackTheSame) {
    // Reading and writing must be inverse for a complete record: nothing is lost, added or rounded
    // on the way through the request.
    const PlotRequest request = request_from_json(imperial_record(), "A-1.las", well_of());
    EXPECT_EQ(request, imperial_request());
    EXPECT_EQ(request_json(request), imperial_record());
}

// Each row changes one thing in a valid imperial record and names the sentence it must give.
struct Mutation {
    // Names the row in a failure message, as the changed JSON itself is not printed.
    const char* what;
    // A plain function pointer. The lambdas in the tables convert to it because they capture
    // nothing.
    void (*change)(Json&);
    // The whole expected sentence, compared for equality. It is nullptr in the table of accepted
    // forms, where the loop expects "valid" for every row and does not read it.
    const char* message;
};

TEST(ValidateConfig, GivesTheSentenceOfEachFailure) {
    const std::vector<Mutation> cases{
        {"schema 2", [](Json& d) { d["schema_version"] = 2; },
         "Unsupported JSON configuration schema version."},
        {"schema text", [](Json& d) { d["schema_version"] = "1"; },
         "Unsupported JSON configuration schema version."},
        {"schema bool", [](Json& d) { d["schema_version"] = true; },
         "Unsupported JSON configuration schema version."},
        {"schema 1.5", [](Json& d) { d["schema_version"] = 1.5; },
         "Unsupported JSON configuration schema version."},
        {"schema missing", [](Json& d) { d.erase("schema_version"); },
         "Unsupported JSON configuration schema version."},
        {"schema null", [](Json& d) { d["schema_version"] = nullptr; },
         "Unsupported JSON configuration schema version."},
        {"other file", [](Json& d) { d["source_las"] = "B-2.las"; },
         "The configuration belongs to a different LAS file."},
        {"source missing", [](Json& d) { d.erase("source_las"); },
         "The configuration belongs to a different LAS file."},
        {"source with folder", [](Json& d) { d["source_las"] = "wells/A-1.las"; },
         "The configuration belongs to a different LAS file."},
        {"source not text", [](Json& d) { d["source_las"] = 7; },
         "Configuration member source_las must be text."},
        {"start missing", [](Json& d) { d.erase("depth_start"); },
         "Configuration member depth_start is missing."},
        {"end missing", [](Json& d) { d.erase("depth_end"); },
         "Configuration member depth_end is missing."},
        {"start text", [](Json& d) { d["depth_start"] = "1000"; },
         "Configuration member depth_start must be a number."},
        {"end bool", [](Json& d) { d["depth_end"] = true; },
         "Configuration member depth_end must be a number."},
        {"end null", [](Json& d) { d["depth_end"] = nullptr; },
         "Configuration member depth_end must be a number."},
        {"start above min", [](Json& d) { d["depth_start"] = 999.99; },
         "Depth interval must be within 1000\u20132500.75."},
        {"end beyond max", [](Json& d) { d["depth_end"] = 2500.76; },
         "Depth interval must be within 1000\u20132500.75."},
        {"equal ends", [](Json& d) { d["depth_end"] = 1000.0; },
         "Depth interval must be within 1000\u20132500.75."},
        {"reversed", [](Json& d) { d["depth_start"] = 2000, d["depth_end"] = 1500; },
         "Depth interval must be within 1000\u20132500.75."},
        {"infinite", [](Json& d) { d["depth_end"] = std::numeric_limits<double>::infinity(); },
         "Depth interval must be within 1000\u20132500.75."},
        {"nan", [](Json& d) { d["depth_start"] = std::nan(""); },
         "Depth interval must be within 1000\u20132500.75."},
        {"units differ", [](Json& d) { d["depth_units"] = "m"; },
         "Saved depth units differ from the selected LAS file."},
        {"units empty", [](Json& d) { d["depth_units"] = ""; },
         "Unsupported LAS depth unit ''; expected ft or m."},
        {"scale 5.0", [](Json& d) { d["vertical_scale"] = 5.0; },
         "Invalid geological vertical scale for depth units ft"},
        {"scale 3", [](Json& d) { d["vertical_scale"] = 3; },
         "Invalid geological vertical scale for depth units ft"},
        {"scale text", [](Json& d) { d["vertical_scale"] = "5"; },
         "Invalid geological vertical scale for depth units ft"},
        {"scale null", [](Json& d) { d["vertical_scale"] = nullptr; },
         "Invalid geological vertical scale for depth units ft"},
        {"scale bool", [](Json& d) { d["vertical_scale"] = true; },
         "Invalid geological vertical scale for depth units ft"},
        {"scale metric value", [](Json& d) { d["vertical_scale"] = 200; },
         "Invalid geological vertical scale for depth units ft"},
        {"tracks missing", [](Json& d) { d.erase("tracks"); },
         "Configuration member tracks is missing."},
        {"tracks empty", [](Json& d) { d["tracks"] = Json::array(); },
         "Select between one and six tracks."},
        {"tracks object", [](Json& d) { d["tracks"] = d["tracks"][0]; },
         "Select between one and six tracks."},
        {"seven tracks",
         [](Json& d) {
             while (d["tracks"].size() < 7) d["tracks"].push_back(d["tracks"][0]);
         },
         "Select between one and six tracks."},
        {"index curve", [](Json& d) { d["tracks"][0]["curve"] = "DEPT"; },
         "Track 1 curve not found in LAS: DEPT"},
        {"curve unknown", [](Json& d) { d["tracks"][1]["curve"] = "Sp"; },
         "Track 2 curve not found in LAS: Sp"},
        {"scale Log", [](Json& d) { d["tracks"][1]["scale"] = "Log"; },
         "Track 2: invalid horizontal scale."},
        {"scale number", [](Json& d) { d["tracks"][0]["scale"] = 1; },
         "Track 1: invalid horizontal scale."},
        {"preset", [](Json& d) { d["tracks"][0]["type"] = "GR"; },
         "Track 1: invalid range preset."},
        {"preset null", [](Json& d) { d["tracks"][0]["type"] = nullptr; },
         "Track 1: invalid range preset."},
        {"res linear", [](Json& d) { d["tracks"][1]["scale"] = "linear"; },
         "Track 2: resistivity requires a logarithmic scale."},
        {"gamma log", [](Json& d) { d["tracks"][0]["scale"] = "log"; },
         "Track 1: gamma requires a linear scale."},
        {"track not object", [](Json& d) { d["tracks"][1] = "ILD"; },
         "Track 2 must be a JSON object."},
        {"curve missing", [](Json& d) { d["tracks"][0].erase("curve"); },
         "Track 1 member curve is missing."},
        {"curve number", [](Json& d) { d["tracks"][0]["curve"] = 5; },
         "Track 1 member curve must be text."},
        {"scale missing", [](Json& d) { d["tracks"][0].erase("scale"); },
         "Track 1 member scale is missing."},
        {"type missing", [](Json& d) { d["tracks"][0].erase("type"); },
         "Track 1 member type is missing."},
    };
    for (const Mutation& c : cases) {
        // A fresh record for each row keeps one change from reaching the next.
        Json data = imperial_record();
        c.change(data);
        EXPECT_EQ(validation_of(data), c.message) << c.what;
    }
}

TEST(ValidateConfig, RefusesEveryTopLevelValueThatIsNotAnObject) {
    // The first check is on the kind of the value, so an array holding an object is refused just
    // like a number or null.
    for (const char* text : {"[]", "[{}]", "1", "\"x\"", "null", "true"}) {
        EXPECT_EQ(validation_of(Json::parse(text)), "JSON configuration must be an object.")
            << text;
    }
}

TEST(ValidateConfig, AcceptsTheFormsAHandEditedFileMayUse) {
    // File and curve names match without regard to case, and a schema version of 1.0 counts as 1.
    // Units that are null or absent take those of the well, and an absent scale gets the default
    // of the unit. Unknown members are no fault. Each of these forms must stay accepted, or files
    // already saved or edited by hand stop loading.
    const std::vector<Mutation> cases{
        {"schema 1.0", [](Json& d) { d["schema_version"] = 1.0; }, nullptr},
        {"source in other case", [](Json& d) { d["source_las"] = "a-1.LAS"; }, nullptr},
        {"integer depths", [](Json& d) { d["depth_start"] = 1000, d["depth_end"] = 2500; },
         nullptr},
        {"whole range", [](Json& d) { d["depth_end"] = kMax; }, nullptr},
        {"units any form", [](Json& d) { d["depth_units"] = " Feet. "; }, nullptr},
        {"units null", [](Json& d) { d["depth_units"] = nullptr; }, nullptr},
        {"units absent", [](Json& d) { d.erase("depth_units"); }, nullptr},
        {"scale absent", [](Json& d) { d.erase("vertical_scale"); }, nullptr},
        {"scale 20", [](Json& d) { d["vertical_scale"] = 20; }, nullptr},
        {"one track", [](Json& d) { d["tracks"].erase(1); }, nullptr},
        {"six tracks",
         [](Json& d) {
             while (d["tracks"].size() < 6) d["tracks"].push_back(d["tracks"][0]);
         },
         nullptr},
        {"curve in other case", [](Json& d) { d["tracks"][0]["curve"] = "gr"; }, nullptr},
        {"auto log",
         [](Json& d) { d["tracks"][0]["type"] = "auto", d["tracks"][0]["scale"] = "log"; },
         nullptr},
        {"unknown members kept", [](Json& d) { d["note"] = "x", d["tracks"][0]["colour"] = 1; },
         nullptr},
    };
    for (const Mutation& c : cases) {
        Json data = imperial_record();
        c.change(data);
        EXPECT_EQ(validation_of(data), "valid") << c.what;
    }
}

TEST(ValidateConfig, KeepsACurveNameAsWrittenAndMigratesTheScaleMembers) {
    // For a well in feet the metric_scale of 200 is dropped and not converted, and the absent
    // vertical_scale becomes 5. "gr" is matched to GR, but the request keeps the spelling of the
    // file.
    Json data = imperial_record();
    data["tracks"][0]["curve"] = "gr";
    data["metric_scale"] = 200;
    data.erase("vertical_scale");
    data.erase("depth_units");
    const PlotRequest request = request_from_json(data, "A-1.LAS", well_of("F"));
    EXPECT_EQ(request.tracks[0].curve, "gr");
    EXPECT_EQ(request.vertical_scale, 5);
    EXPECT_EQ(request.depth_unit, DepthUnit::Feet);
    // The record is built anew from the request, so the members of the other unit system do not
    // come back when it is saved.
    const Json written = request_json(request);
    EXPECT_FALSE(written.contains("metric_scale"));
    EXPECT_EQ(written["vertical_scale"], 5);
    EXPECT_EQ(written["depth_units"], "ft");
}

TEST(ValidateConfig, MigratesAnOlderMetricFile) {
    Json data = imperial_record();
    // Without depth_units the record no longer contradicts a well in metres. Its vertical_scale of
    // 5 is then dropped and replaced by 200; read as a metric scale, 5 would have been refused.
    data.erase("depth_units");  // vertical_scale 5 and neither metric_scale nor depth_units
    const PlotRequest request = request_from_json(data, "A-1.las", well_of("m"));
    EXPECT_EQ(request.vertical_scale, 200);
    EXPECT_EQ(request.depth_unit, DepthUnit::Metres);
    const Json written = request_json(request);
    EXPECT_EQ(written["metric_scale"], 200);
    EXPECT_FALSE(written.contains("vertical_scale"));
    EXPECT_EQ(written["depth_units"], "m");

    // Both scale members are present here. For metres only metric_scale is judged: 250 is not in
    // the list and 50 is, while the vertical_scale of 5 left in the record does no harm.
    Json both = imperial_record();
    both["depth_units"] = "metres";
    both["metric_scale"] = 250;
    EXPECT_EQ(validation_of(both, "m"), "Invalid geological vertical scale for depth units m");
    both["metric_scale"] = 50;
    EXPECT_EQ(validation_of(both, "m"), "valid");
}

TEST(ValidateConfig, ChecksInTheDocumentedOrder) {
    struct Case {
        const char* what;
        void (*change)(Json&);
        const char* message;
    };
    // Each row holds two faults, and the sentence shows which check came first. The order is
    // schema, source, depths, units, scale, then the tracks one by one, and within a track curve,
    // scale and type. Moving a check changes what the user is told to correct first.
    const std::vector<Case> cases{
        {"schema before source",
         [](Json& d) { d["schema_version"] = 2, d["source_las"] = "B.las"; },
         "Unsupported JSON configuration schema version."},
        {"source before depths", [](Json& d) { d["source_las"] = "B.las", d.erase("depth_start"); },
         "The configuration belongs to a different LAS file."},
        {"depths before units", [](Json& d) { d["depth_start"] = 0.0, d["depth_units"] = "m"; },
         "Depth interval must be within 1000\u20132500.75."},
        {"units before scale", [](Json& d) { d["depth_units"] = "km", d["vertical_scale"] = 3; },
         "Unsupported LAS depth unit 'km'; expected ft or m."},
        {"scale before tracks",
         [](Json& d) { d["vertical_scale"] = 3, d["tracks"] = Json::array(); },
         "Invalid geological vertical scale for depth units ft"},
        {"track 1 before track 2",
         [](Json& d) { d["tracks"][0]["type"] = "x", d["tracks"][1]["curve"] = "NO"; },
         "Track 1: invalid range preset."},
        {"curve before scale within a track",
         [](Json& d) { d["tracks"][1]["curve"] = "NO", d["tracks"][1]["scale"] = "x"; },
         "Track 2 curve not found in LAS: NO"},
        {"scale before preset",
         [](Json& d) { d["tracks"][0]["scale"] = "x", d["tracks"][0]["type"] = "x"; },
         "Track 1: invalid horizontal scale."},
    };
    for (const Case& c : cases) {
        Json data = imperial_record();
        c.change(data);
        EXPECT_EQ(validation_of(data), c.message) << c.what;
    }
}

// The imperial record with every optional member: track 1 on its own reversed limits with an
// overlay and two fills, track 2 with an overlay, two tops and the well header.
Json record_with_extras() {
    // The first track is replaced as a whole because limits are allowed only with type auto, and
    // the plain record has gamma there. The second track stays res and so has no limits of its
    // own.
    Json data = imperial_record();
    data["tracks"][0] = Json::parse(R"({
        "curve": "GR", "scale": "linear", "type": "auto", "limits": [150, 0],
        "color": "#1a9641", "dash": "dashed",
        "overlays": [{"curve": "RHOB", "scale": "linear", "limits": [1.95, 2.95],
                      "color": "#0000ff", "dash": "dotted"}],
        "fills": [{"from": {"curve": "GR"}, "to": {"curve": "rhob"}, "color": "#ff0000",
                   "opacity": 0.5},
                  {"from": {"edge": "left"}, "to": {"value": 75}}]})");
    // This overlay names no scale and therefore follows the logarithmic scale of its track, which
    // is why its limits have to be above zero.
    data["tracks"][1]["overlays"] = Json::parse(R"([{"curve": "GR", "limits": [0.2, 2000]}])");
    // The second top lies far below the end of the well. A top's depth only has to be a finite
    // number; it is not checked against the interval.
    data["tops"] = Json::parse(R"([{"name": "Brent", "depth": 1200},
                                   {"name": "Below the interval", "depth": 9000.5}])");
    data["well_header"] = true;
    return data;
}

// Applies one change to a fresh copy of the full record, so that each row of the table below
// starts from the same valid state.
std::string validation_with_extras(void (*change)(Json&)) {
    Json data = record_with_extras();
    change(data);
    return validation_of(data);
}

TEST(ValidateConfig, GivesTheSentenceOfEachFaultOfTheOptionalMembers) {
    const std::vector<Mutation> cases{
        {"valid", [](Json&) {}, "valid"},
        {"limits a number", [](Json& d) { d["tracks"][0]["limits"] = 5; },
         "Track 1 limits must be two different finite numbers."},
        {"three limits", [](Json& d) { d["tracks"][0]["limits"].push_back(1); },
         "Track 1 limits must be two different finite numbers."},
        {"limit as text", [](Json& d) { d["tracks"][0]["limits"][0] = "0"; },
         "Track 1 limits must be two different finite numbers."},
        {"limit true", [](Json& d) { d["tracks"][0]["limits"][1] = true; },
         "Track 1 limits must be two different finite numbers."},
        {"equal limits", [](Json& d) { d["tracks"][0]["limits"] = Json::parse("[5, 5.0]"); },
         "Track 1 limits must be two different finite numbers."},
        {"limits one part in a trillion apart",
         [](Json& d) { d["tracks"][0]["limits"] = Json::parse("[1000, 1000.000000001]"); },
         "Track 1 limits are too close together or too far apart to draw."},
        {"limits whose difference is no number",
         [](Json& d) { d["tracks"][0]["limits"] = Json::parse("[-1.7e308, 1.7e308]"); },
         "Track 1 limits are too close together or too far apart to draw."},
        {"log limits of one logarithm",
         [](Json& d) {
             d["tracks"][1]["type"] = "auto",
             d["tracks"][1]["limits"] = Json::parse("[1e15, 1000000000000001]");
         },
         "Track 2 limits are too close together or too far apart to draw."},
        {"limits with res", [](Json& d) { d["tracks"][1]["limits"] = Json::parse("[1, 10]"); },
         "Track 2 limits are allowed only with type auto."},
        {"zero limit on log",
         [](Json& d) {
             d["tracks"][1]["type"] = "auto", d["tracks"][1]["limits"] = Json::parse("[0, 10]");
         },
         "Track 2 limits must be above zero on a log scale."},
        {"colour name", [](Json& d) { d["tracks"][0]["color"] = "red"; },
         "Track 1 color must be written as #rrggbb."},
        {"short colour", [](Json& d) { d["tracks"][1]["color"] = "#fff"; },
         "Track 2 color must be written as #rrggbb."},
        {"colour number", [](Json& d) { d["tracks"][0]["color"] = 1; },
         "Track 1 color must be written as #rrggbb."},
        {"dash", [](Json& d) { d["tracks"][0]["dash"] = "dash"; },
         "Track 1 dash must be solid, dashed or dotted."},
        {"dash null", [](Json& d) { d["tracks"][1]["dash"] = nullptr; },
         "Track 2 dash must be solid, dashed or dotted."},
        {"overlays an object", [](Json& d) { d["tracks"][1]["overlays"] = Json::object(); },
         "Track 2 member overlays must be a JSON array."},
        {"four overlays",
         [](Json& d) {
             for (int i = 0; i < 3; ++i) d["tracks"][1]["overlays"].push_back({{"curve", "GR"}});
         },
         "Track 2 has more than three overlays."},
        {"overlay as text", [](Json& d) { d["tracks"][0]["overlays"][0] = "RHOB"; },
         "Track 1 overlay 1 must be a JSON object."},
        {"overlay without curve", [](Json& d) { d["tracks"][0]["overlays"][0].erase("curve"); },
         "Track 1 overlay 1 member curve is missing."},
        {"overlay curve number", [](Json& d) { d["tracks"][0]["overlays"][0]["curve"] = 3; },
         "Track 1 overlay 1 member curve must be text."},
        {"overlay curve unknown", [](Json& d) { d["tracks"][1]["overlays"][0]["curve"] = "RHOZ"; },
         "Track 2 overlay 1 curve not found in LAS: RHOZ"},
        {"overlay scale", [](Json& d) { d["tracks"][0]["overlays"][0]["scale"] = "Log"; },
         "Track 1 overlay 1: invalid horizontal scale."},
        {"overlay limits equal",
         [](Json& d) { d["tracks"][0]["overlays"][0]["limits"] = Json::parse("[2, 2]"); },
         "Track 1 overlay 1 limits must be two different finite numbers."},
        {"overlay on the track's log scale",
         [](Json& d) { d["tracks"][1]["overlays"][0]["limits"] = Json::parse("[-1, 150]"); },
         "Track 2 overlay 1 limits must be above zero on a log scale."},
        {"overlay on its own log scale",
         [](Json& d) { d["tracks"][0]["overlays"][0]["scale"] = "log"; }, "valid"},
        {"overlay on its own log scale below zero",
         [](Json& d) {
             d["tracks"][0]["overlays"][0]["scale"] = "log";
             d["tracks"][0]["overlays"][0]["limits"] = Json::parse("[0.45, -0.15]");
         },
         "Track 1 overlay 1 limits must be above zero on a log scale."},
        {"overlay colour", [](Json& d) { d["tracks"][0]["overlays"][0]["color"] = "#00ff0"; },
         "Track 1 overlay 1 color must be written as #rrggbb."},
        {"overlay dash", [](Json& d) { d["tracks"][0]["overlays"][0]["dash"] = "Dotted"; },
         "Track 1 overlay 1 dash must be solid, dashed or dotted."},
        {"fills text", [](Json& d) { d["tracks"][0]["fills"] = "GR"; },
         "Track 1 member fills must be a JSON array."},
        {"fill not object", [](Json& d) { d["tracks"][0]["fills"][1] = Json::array(); },
         "Track 1 fill 2 must be a JSON object."},
        {"fill without from", [](Json& d) { d["tracks"][0]["fills"][0].erase("from"); },
         "Track 1 fill 1 member from is missing."},
        {"fill without to", [](Json& d) { d["tracks"][0]["fills"][1].erase("to"); },
         "Track 1 fill 2 member to is missing."},
        {"side of two kinds", [](Json& d) { d["tracks"][0]["fills"][0]["from"]["value"] = 1; },
         "Track 1 fill 1 from must be a curve, a value or the left or right edge."},
        {"side empty", [](Json& d) { d["tracks"][0]["fills"][0]["to"] = Json::object(); },
         "Track 1 fill 1 to must be a curve, a value or the left or right edge."},
        {"side a curve name", [](Json& d) { d["tracks"][0]["fills"][0]["to"] = "RHOB"; },
         "Track 1 fill 1 to must be a curve, a value or the left or right edge."},
        {"edge top", [](Json& d) { d["tracks"][0]["fills"][1]["from"]["edge"] = "top"; },
         "Track 1 fill 2 from must be a curve, a value or the left or right edge."},
        {"value text", [](Json& d) { d["tracks"][0]["fills"][1]["to"]["value"] = "75"; },
         "Track 1 fill 2 to must be a curve, a value or the left or right edge."},
        {"curve number", [](Json& d) { d["tracks"][0]["fills"][0]["from"]["curve"] = 1; },
         "Track 1 fill 1 from must be a curve, a value or the left or right edge."},
        {"curve of another track",
         [](Json& d) { d["tracks"][0]["fills"][0]["to"]["curve"] = "ILD"; },
         "Track 1 fill 1 to curve not in the track: ILD"},
        {"value on a log scale",
         [](Json& d) {
             d["tracks"][0]["overlays"][0]["scale"] = "log";
             d["tracks"][0]["fills"][0]["from"] = Json{{"value", 0}};
         },
         "Track 1 fill 1 from value must be above zero on a log scale."},
        {"fill colour", [](Json& d) { d["tracks"][0]["fills"][0]["color"] = "ff0000"; },
         "Track 1 fill 1 color must be written as #rrggbb."},
        {"opacity above one", [](Json& d) { d["tracks"][0]["fills"][0]["opacity"] = 1.5; },
         "Track 1 fill 1 opacity must be a number from 0 to 1."},
        {"opacity text", [](Json& d) { d["tracks"][0]["fills"][1]["opacity"] = "0.5"; },
         "Track 1 fill 2 opacity must be a number from 0 to 1."},
        {"tops object", [](Json& d) { d["tops"] = d["tops"][0]; },
         "Configuration member tops must be a JSON array."},
        {"top as text", [](Json& d) { d["tops"][0] = "Brent"; }, "Top 1 must be a JSON object."},
        {"top without name", [](Json& d) { d["tops"][1].erase("name"); },
         "Top 2 name must be non-empty text."},
        {"top name empty", [](Json& d) { d["tops"][0]["name"] = ""; },
         "Top 1 name must be non-empty text."},
        {"top name number", [](Json& d) { d["tops"][0]["name"] = 7; },
         "Top 1 name must be non-empty text."},
        {"top without depth", [](Json& d) { d["tops"][1].erase("depth"); },
         "Top 2 depth must be a finite number."},
        {"top depth text", [](Json& d) { d["tops"][0]["depth"] = "1200"; },
         "Top 1 depth must be a finite number."},
        {"top depth null", [](Json& d) { d["tops"][0]["depth"] = nullptr; },
         "Top 1 depth must be a finite number."},
        {"well header text", [](Json& d) { d["well_header"] = "yes"; },
         "Configuration member well_header must be true or false."},
        {"well header number", [](Json& d) { d["well_header"] = 1; },
         "Configuration member well_header must be true or false."},
        // The order: members of a track as they stand, tracks whole, then tops, then the header.
        {"limits before colour",
         [](Json& d) { d["tracks"][0]["limits"] = 1, d["tracks"][0]["color"] = 1; },
         "Track 1 limits must be two different finite numbers."},
        {"colour before dash",
         [](Json& d) { d["tracks"][0]["dash"] = 1, d["tracks"][0]["color"] = 1; },
         "Track 1 color must be written as #rrggbb."},
        {"dash before overlays",
         [](Json& d) { d["tracks"][0]["dash"] = 1, d["tracks"][0]["overlays"] = 1; },
         "Track 1 dash must be solid, dashed or dotted."},
        {"overlays before fills",
         [](Json& d) { d["tracks"][0]["fills"] = 1, d["tracks"][0]["overlays"] = 1; },
         "Track 1 member overlays must be a JSON array."},
        {"overlay curve before its scale",
         [](Json& d) {
             d["tracks"][0]["overlays"][0]["curve"] = "X";
             d["tracks"][0]["overlays"][0]["scale"] = "x";
         },
         "Track 1 overlay 1 curve not found in LAS: X"},
        {"fill from before to",
         [](Json& d) {
             d["tracks"][0]["fills"][0]["to"] = 1, d["tracks"][0]["fills"][0]["from"] = 1;
         },
         "Track 1 fill 1 from must be a curve, a value or the left or right edge."},
        {"track 1 extras before track 2",
         [](Json& d) { d["tracks"][0]["fills"][0]["opacity"] = 2, d["tracks"][1]["scale"] = 1; },
         "Track 1 fill 1 opacity must be a number from 0 to 1."},
        {"tracks before tops",
         [](Json& d) { d["tops"] = 1, d["tracks"][1]["overlays"][0]["curve"] = "X"; },
         "Track 2 overlay 1 curve not found in LAS: X"},
        {"tops before the header", [](Json& d) { d["tops"] = 1, d["well_header"] = 1; },
         "Configuration member tops must be a JSON array."},
        {"name before depth",
         [](Json& d) { d["tops"][0]["name"] = "", d["tops"][0]["depth"] = nullptr; },
         "Top 1 name must be non-empty text."},
    };
    for (const Mutation& c : cases) {
        EXPECT_EQ(validation_with_extras(c.change), c.message) << c.what;
    }
}

TEST(ValidateConfig, ReadsTheOptionalMembersInTheFormsAHandEditedFileMayUse) {
    Json data = record_with_extras();
    data["tracks"][0]["color"] = "#1A9641";
    data["tracks"][0]["overlays"][0]["note"] = "kept out";
    data["tracks"][0]["fills"][1]["from"]["note"] = 1;
    data["tracks"][1]["fills"] = Json::parse(R"([{"from": {"edge": "right"},
        "to": {"curve": "gr"}, "opacity": 0}, {"from": {"value": 2.5e-1},
        "to": {"curve": "ILD"}, "opacity": 1}])");
    const PlotRequest request = request_from_json(data, "A-1.las", well_of());

    const TrackRequest& gr = request.tracks[0];
    EXPECT_EQ(gr.limits, (CurveLimits{150.0, 0.0}));
    EXPECT_EQ(gr.color, (RgbColor{0x1a, 0x96, 0x41}));
    EXPECT_EQ(gr.dash, LineDash::Dashed);
    EXPECT_EQ(gr.overlays, (std::vector<OverlayRequest>{{"RHOB", HorizontalScale::Linear,
                                                         CurveLimits{1.95, 2.95},
                                                         RgbColor{0, 0, 255}, LineDash::Dotted}}));
    ASSERT_EQ(gr.fills.size(), 2u);
    EXPECT_EQ(gr.fills[0].from, (FillSide{FillSide::Kind::Curve, "GR", 0.0}));
    EXPECT_EQ(gr.fills[0].to, (FillSide{FillSide::Kind::Curve, "rhob", 0.0}));
    EXPECT_EQ(gr.fills[0].color, (RgbColor{255, 0, 0}));
    EXPECT_EQ(gr.fills[0].opacity, 0.5);
    // Without color and opacity: black at 0.4.
    EXPECT_EQ(gr.fills[1].from.kind, FillSide::Kind::LeftEdge);
    EXPECT_EQ(gr.fills[1].to, (FillSide{FillSide::Kind::Value, "", 75.0}));
    EXPECT_EQ(gr.fills[1].color, (RgbColor{0, 0, 0}));
    EXPECT_EQ(gr.fills[1].opacity, 0.4);

    const TrackRequest& ild = request.tracks[1];
    EXPECT_FALSE(ild.limits || ild.color || ild.dash);
    EXPECT_EQ(ild.overlays,
              (std::vector<OverlayRequest>{overlay("GR", {}, CurveLimits{0.2, 2000.0})}));
    ASSERT_EQ(ild.fills.size(), 2u);
    EXPECT_EQ(ild.fills[0].from.kind, FillSide::Kind::RightEdge);
    EXPECT_EQ(ild.fills[0].opacity, 0.0);
    EXPECT_EQ(ild.fills[1].from, (FillSide{FillSide::Kind::Value, "", 0.25}));
    EXPECT_EQ(ild.fills[1].opacity, 1.0);

    // A top outside the interval is kept.
    EXPECT_EQ(request.tops,
              (std::vector<FormationTop>{{"Brent", 1200.0}, {"Below the interval", 9000.5}}));
    EXPECT_TRUE(request.well_header);

    // Written back: the colour in lower case, the fill's default colour and opacity spelt out,
    // members the record does not know dropped.
    const Json written = request_json(request);
    EXPECT_EQ(written["tracks"][0]["color"], "#1a9641");
    EXPECT_EQ(written["tracks"][0]["fills"][1].dump(),
              R"({"from":{"edge":"left"},"to":{"value":75.0},"color":"#000000","opacity":0.4})");
    EXPECT_EQ(written["tracks"][0]["overlays"][0].dump(),
              R"({"curve":"RHOB","scale":"linear","limits":[1.95,2.95],"color":"#0000ff",)"
              R"("dash":"dotted"})");
    EXPECT_EQ(written["tracks"][1]["overlays"][0].dump(),
              R"({"curve":"GR","limits":[0.2,2000.0]})");
}

TEST(ValidateConfig, OptionalMembersThatSayNothingAreNotWrittenBack) {
    // Empty arrays and a false well_header mean the same as leaving the members out. The request
    // then equals the plain one, and the saved text is identical to that of a record that never
    // had them.
    Json data = imperial_record();
    data["tracks"][0]["overlays"] = Json::array();
    data["tracks"][1]["fills"] = Json::array();
    data["tops"] = Json::array();
    data["well_header"] = false;
    const PlotRequest request = request_from_json(data, "A-1.las", well_of());
    EXPECT_EQ(request, imperial_request());
    EXPECT_EQ(companion_json_text(request_json(request)), companion_json_text(imperial_record()));
}

TEST(ValidateConfig, FormatsTheDepthRangeAsTwelveSignificantDigits) {
    Json data = imperial_record();
    // A depth of 0 lies above neither end of the range used below, so the interval is refused and
    // the message has to print both ends.
    data["depth_start"] = 0.0;
    try {
        request_from_json(data, "A-1.las", well_of("ft", 1234.5678901234, 1e13));
        FAIL();
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(), "Depth interval must be within 1234.56789012\u20131e+13.");
    }
}

// ---------------------------------------------------------------------------------------------
// load_companion and save_companion, with real files

class CompanionFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        las_ = dir_ / "A-1.las";
        write_file(las_, "~V\n");
    }

    LoadedCompanion load(std::string_view unit = "ft") const {
        return load_companion(las_, well_of(unit));
    }
    std::string load_error() const {
        try {
            load();
        } catch (const UserError& error) {
            return error.what();
        }
        return "loaded";
    }

    // Has to be declared before dir_, which takes its path from it when the members are
    // constructed.
    test_support::TempFolder folder_;
    const fs::path dir_ = folder_.path();
    // Not const, because SetUp fills it and one test points it at another spelling of the name.
    fs::path las_;
};

TEST_F(CompanionFileTest, WithoutACompanionFileLoadsDefaultsAndWritesNothing) {
    const LoadedCompanion loaded = load("m");
    EXPECT_FALSE(loaded.existed);
    EXPECT_EQ(loaded.request, default_request(las_, well_of("m")));
    EXPECT_FALSE(fs::exists(dir_ / "A-1.json"));
}

TEST_F(CompanionFileTest, SavesThePlotRecordAndLoadsItBackValidated) {
    const PlotRequest record = imperial_request();
    EXPECT_EQ(save_companion(las_, record), dir_ / "A-1.json");
    EXPECT_EQ(read_file(dir_ / "A-1.json"),
              read_file(fs::path(STRATA_TEST_DATA_DIR) / "config" / "imperial.json"));

    const LoadedCompanion loaded = load();
    EXPECT_TRUE(loaded.existed);
    EXPECT_EQ(loaded.request, record);
}

TEST_F(CompanionFileTest, ARecordWithEveryMemberSavesInTheHouseLayoutAndLoadsBackTheSame) {
    PlotRequest record = imperial_request();
    TrackRequest& gr = record.tracks[0];
    gr.preset = RangePreset::Auto;
    gr.limits = CurveLimits{150.0, 0.0};
    gr.color = RgbColor{0x1a, 0x96, 0x41};
    gr.dash = LineDash::Dashed;
    gr.overlays.push_back({"RHOB", HorizontalScale::Log, CurveLimits{1.95, 2.95},
                           RgbColor{0, 0, 255}, LineDash::Dotted});
    gr.overlays.push_back(overlay("ild"));
    gr.fills.push_back(fill(curve_side("GR"), value_side(75.0), RgbColor{0xff, 0xd7, 0x00}, 0.5));
    gr.fills.push_back(fill(edge_side(FillSide::Kind::LeftEdge), curve_side("RHOB")));
    record.tracks[1].fills.push_back(
        fill(value_side(2e-05), edge_side(FillSide::Kind::RightEdge), RgbColor{1, 2, 3}, 1.0));
    record.tops = {{"Brent \u00e9", 1200.25}, {"Deep", 9000.0}};
    record.well_header = true;

    save_companion(las_, record);
    EXPECT_EQ(read_file(dir_ / "A-1.json"),
              read_file(fs::path(STRATA_TEST_DATA_DIR) / "config" / "every_member.json"));

    const LoadedCompanion loaded =
        load_companion(las_, {{"GR", "ILD", "RHOB"}, kMin, kMax, DepthUnit::Feet});
    EXPECT_TRUE(loaded.existed);
    EXPECT_EQ(loaded.request, record);
}

TEST_F(CompanionFileTest, SavesTheRequestUnchangedWithoutValidating) {
    PlotRequest odd = imperial_request();
    odd.tracks.clear();
    odd.vertical_scale = 3;
    odd.depth_start = -0.0;
    save_companion(las_, odd);
    EXPECT_EQ(read_file(dir_ / "A-1.json"),
              "{\n    \"schema_version\": 1,\n    \"source_las\": \"A-1.las\",\n"
              "    \"depth_start\": -0.0,\n    \"depth_end\": 2500.5,\n"
              "    \"depth_units\": \"ft\",\n    \"vertical_scale\": 3,\n    \"tracks\": []\n}\n");
}

TEST_F(CompanionFileTest, LoadingHasNoFallback) {
    const fs::path json = dir_ / "A-1.json";
    const std::string name = json.string();
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "Companion JSON file " + name + " is not valid JSON: the file is empty."},
        {"{\"schema_version\": 1,", "Companion JSON file " + name +
                                        " is not valid JSON: the text ends before the JSON value "
                                        "is complete."},
        {"\xEF\xBB\xBF" + imperial_record().dump(),
         "Companion JSON file " + name +
             " begins with a byte-order mark; save it as UTF-8 without BOM."},
        {"[1]", "JSON configuration must be an object."},
        {R"({"schema_version": 1, "source_las": "B-2.las"})",
         "The configuration belongs to a different LAS file."},
        {R"({"schema_version": 1, "source_las": "A-1.las", "depth_end": 2000})",
         "Configuration member depth_start is missing."},
    };
    for (const auto& [text, message] : cases) {
        write_file(json, text);
        EXPECT_EQ(load_error(), message) << text;
        EXPECT_EQ(read_file(json), text) << "loading must never write";
    }
}

TEST_F(CompanionFileTest, AnUnreadableCompanionIsAnErrorNotDefaults) {
    // A folder under the companion's name exists but cannot be read as a file. It must not be
    // taken for an absent companion, which would quietly give the defaults.
    fs::create_directory(dir_ / "A-1.json");
    EXPECT_EQ(load_error(), "Companion JSON file " + (dir_ / "A-1.json").string() +
                                " could not be read: Is a directory.");
}

TEST_F(CompanionFileTest, ACompanionFileForAnotherCaseOfTheNameIsAccepted) {
    las_ = dir_ / "a-1.LAS";
    Json data = imperial_record();
    write_file(dir_ / "a-1.json", data.dump(4) + "\n");
    const LoadedCompanion loaded = load();
    EXPECT_TRUE(loaded.existed);
    EXPECT_EQ(loaded.request.source_las, "A-1.las");
}

TEST_F(CompanionFileTest, SavingIntoAMissingFolderFailsWithoutCreatingIt) {
    EXPECT_THROW(save_companion(dir_ / "missing" / "A-1.las", imperial_request()), UserError);
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(CompanionFileTest, RefusesToSaveOverTheLasFileItself) {
    write_file(dir_ / "W.json", "~Version\n");
    EXPECT_THROW(save_companion(dir_ / "W.json", imperial_request()), UserError);
    EXPECT_EQ(read_file(dir_ / "W.json"), "~Version\n");
}

TEST_F(CompanionFileTest, ReplacesACompanionReachedThroughALinkWhereItReallyIs) {
    fs::create_directory(dir_ / "kept");
    write_file(dir_ / "kept" / "real.json", "old");
    fs::create_symlink(dir_ / "kept" / "real.json", dir_ / "A-1.json");
    save_companion(las_, imperial_request());
    EXPECT_TRUE(fs::is_symlink(dir_ / "A-1.json"));
    EXPECT_EQ(read_file(dir_ / "kept" / "real.json"), companion_json_text(imperial_record()));
}

using test_support::FileSizeLimit;

TEST_F(CompanionFileTest, AFailedSaveKeepsTheOldCompanionFileAndLeavesNoTemporaryFile) {
    const PlotRequest old = plot_request(las_, 1000.0, 2000.0, DepthUnit::Feet, 5, {track("GR")});
    save_companion(las_, old);
    const std::string before = read_file(dir_ / "A-1.json");

    PlotRequest bigger = old;
    bigger.tracks[0].curve = std::string(8192, 'x');  // larger than the limit below
    {
        FileSizeLimit limit(2048);
        EXPECT_THROW(save_companion(las_, bigger), UserError);
    }
    EXPECT_EQ(read_file(dir_ / "A-1.json"), before);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A-1.json", "A-1.las"}));
    EXPECT_TRUE(load().existed);
}

}  // namespace
}  // namespace strata
