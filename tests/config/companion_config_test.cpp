#include "config/companion_config.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/user_error.h"
#include "config/companion_json.h"
#include "config/companion_request.h"
#include "support/file_size_limit.h"
#include "support/plot_requests.h"
#include "support/temp_folder.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::vector<std::string> keys_of(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_all(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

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

using test_support::plot_request;
using test_support::track;

// The same record as a request.
PlotRequest imperial_request() {
    return plot_request("A-1.las", 1000.0, 2500.5, DepthUnit::Feet, 5,
                        {track("GR", "linear", "gamma"), track("ILD", "log", "res")});
}

const std::vector<std::string> kCurves{"GR", "ILD", "RHOB"};
constexpr double kMin = 1000.0;
constexpr double kMax = 2500.75;

LasInspection well_of(std::string_view unit = "ft", double depth_min = kMin,
                      double depth_max = kMax) {
    return {kCurves, depth_min, depth_max, normalize_depth_unit(unit)};
}

// The sentence request_from_json gives for `data` against the well A-1.las, or "valid".
std::string validation_of(const Json& data, std::string_view unit = "ft",
                          const fs::path& las = fs::path("wells") / "A-1.las") {
    try {
        request_from_json(data, las, well_of(unit));
    } catch (const UserError& error) {
        return error.what();
    }
    return "valid";
}

// ---------------------------------------------------------------------------------------------
// config_path

TEST(ConfigPath, ReplacesTheExtensionOfTheFileNameOnly) {
    EXPECT_EQ(config_path("A.las"), fs::path("A.json"));
    EXPECT_EQ(config_path("WELL.LAS"), fs::path("WELL.json"));
    EXPECT_EQ(config_path(fs::path("d.ir") / "WELL"), fs::path("d.ir") / "WELL.json");
    EXPECT_EQ(config_path(fs::path("x") / "A.b.las"), fs::path("x") / "A.b.json");
}

// ---------------------------------------------------------------------------------------------
// default_request and prepare_scale_config

TEST(DefaultRequest, ImperialWellGetsTwoTracksOfTheFirstCurvesAndScaleFive) {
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
    EXPECT_TRUE(data["depth_start"].is_number_float());
    EXPECT_EQ(data["tracks"], Json::parse(R"([
        {"curve": "GR", "scale": "linear", "type": "auto"},
        {"curve": "ILD", "scale": "linear", "type": "auto"}])"));
    EXPECT_EQ(keys_of(data["tracks"][0]), (std::vector<std::string>{"curve", "scale", "type"}));
}

TEST(DefaultRequest, MetricWellGetsScale200) {
    const PlotRequest request = default_request("B.las", well_of("metres", 10.0, 20.0));
    EXPECT_EQ(request.vertical_scale, 200);
    EXPECT_EQ(request.depth_unit, DepthUnit::Metres);
    const Json data = request_json(request);
    EXPECT_EQ(data["metric_scale"], 200);
    EXPECT_FALSE(data.contains("vertical_scale"));
    EXPECT_EQ(data["depth_units"], "m");
}

TEST(DefaultRequest, ASingleCurveFillsBothTracksAndSingleStationIsNotRefused) {
    const PlotRequest request = default_request("C.las", {{"GR"}, 1500.0, 1500.0, DepthUnit::Feet});
    EXPECT_EQ(request.tracks[0].curve, "GR");
    EXPECT_EQ(request.tracks[1].curve, "GR");
    EXPECT_EQ(request.depth_start, request.depth_end);
}

TEST(DefaultRequest, RefusesAWellWithoutPlottableCurves) {
    try {
        default_request("C.las", {{}, 1.0, 2.0, DepthUnit::Feet});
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
        EXPECT_EQ(&same, &data);
        EXPECT_EQ(data.dump(), c.prepared) << c.input;
    }
}

TEST(PrepareScaleConfig, RefusesDeclaredUnitsThatDifferOrAreUnsupported) {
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
            ADD_FAILURE() << input << " was accepted";
        } catch (const UserError& error) {
            EXPECT_STREQ(error.what(), message) << input;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// request_from_json

TEST(ValidateConfig, GivesTheRequestOfAValidRecordAndWritesItBackTheSame) {
    const PlotRequest request = request_from_json(imperial_record(), "A-1.las", well_of());
    EXPECT_EQ(request, imperial_request());
    EXPECT_EQ(request_json(request), imperial_record());
}

// Each row changes one thing in a valid imperial record and names the sentence it must give.
struct Mutation {
    const char* what;
    void (*change)(Json&);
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
        Json data = imperial_record();
        c.change(data);
        EXPECT_EQ(validation_of(data), c.message) << c.what;
    }
}

TEST(ValidateConfig, RefusesEveryTopLevelValueThatIsNotAnObject) {
    for (const char* text : {"[]", "[{}]", "1", "\"x\"", "null", "true"}) {
        EXPECT_EQ(validation_of(Json::parse(text)), "JSON configuration must be an object.")
            << text;
    }
}

TEST(ValidateConfig, AcceptsTheFormsAHandEditedFileMayUse) {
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
        {"unknown members kept", [](Json& d) { d["note"] = "x", d["tracks"][0]["color"] = 1; },
         nullptr},
    };
    for (const Mutation& c : cases) {
        Json data = imperial_record();
        c.change(data);
        EXPECT_EQ(validation_of(data), "valid") << c.what;
    }
}

TEST(ValidateConfig, KeepsACurveNameAsWrittenAndMigratesTheScaleMembers) {
    Json data = imperial_record();
    data["tracks"][0]["curve"] = "gr";
    data["metric_scale"] = 200;
    data.erase("vertical_scale");
    data.erase("depth_units");
    const PlotRequest request = request_from_json(data, "A-1.LAS", well_of("F"));
    EXPECT_EQ(request.tracks[0].curve, "gr");
    EXPECT_EQ(request.vertical_scale, 5);
    EXPECT_EQ(request.depth_unit, DepthUnit::Feet);
    const Json written = request_json(request);
    EXPECT_FALSE(written.contains("metric_scale"));
    EXPECT_EQ(written["vertical_scale"], 5);
    EXPECT_EQ(written["depth_units"], "ft");
}

TEST(ValidateConfig, MigratesAnOlderMetricFile) {
    Json data = imperial_record();
    data.erase("depth_units");  // vertical_scale 5 and neither metric_scale nor depth_units
    const PlotRequest request = request_from_json(data, "A-1.las", well_of("m"));
    EXPECT_EQ(request.vertical_scale, 200);
    EXPECT_EQ(request.depth_unit, DepthUnit::Metres);
    const Json written = request_json(request);
    EXPECT_EQ(written["metric_scale"], 200);
    EXPECT_FALSE(written.contains("vertical_scale"));
    EXPECT_EQ(written["depth_units"], "m");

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

TEST(ValidateConfig, FormatsTheDepthRangeAsTwelveSignificantDigits) {
    Json data = imperial_record();
    data["depth_start"] = 0.0;
    try {
        request_from_json(data, "A-1.las", well_of("ft", 1234.5678901234, 1e13));
        FAIL();
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(), "Depth interval must be within 1234.56789012\u20131e+13.");
    }
}

// ---------------------------------------------------------------------------------------------
// load_config and save_config, with real files

class CompanionFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        las_ = dir_ / "A-1.las";
        write_all(las_, "~V\n");
    }

    LoadedConfig load(std::string_view unit = "ft") const {
        return load_config(las_, well_of(unit));
    }
    std::string load_error() const {
        try {
            load();
        } catch (const UserError& error) {
            return error.what();
        }
        return "loaded";
    }

    test_support::TempFolder folder_;
    const fs::path dir_ = folder_.path();
    fs::path las_;
};

TEST_F(CompanionFileTest, WithoutACompanionFileLoadsDefaultsAndWritesNothing) {
    const LoadedConfig loaded = load("m");
    EXPECT_FALSE(loaded.existed);
    EXPECT_EQ(loaded.request, default_request(las_, well_of("m")));
    EXPECT_FALSE(fs::exists(dir_ / "A-1.json"));
}

TEST_F(CompanionFileTest, SavesThePlotRecordAndLoadsItBackValidated) {
    const PlotRequest record = imperial_request();
    EXPECT_EQ(save_config(las_, record), dir_ / "A-1.json");
    std::ifstream golden(fs::path(STRATA_TEST_DATA_DIR) / "config" / "imperial.json",
                         std::ios::binary);
    std::ostringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(read_all(dir_ / "A-1.json"), expected.str());

    const LoadedConfig loaded = load();
    EXPECT_TRUE(loaded.existed);
    EXPECT_EQ(loaded.request, record);
}

TEST_F(CompanionFileTest, SavesTheRequestUnchangedWithoutValidating) {
    PlotRequest odd = imperial_request();
    odd.tracks.clear();
    odd.vertical_scale = 3;
    odd.depth_start = -0.0;
    save_config(las_, odd);
    EXPECT_EQ(read_all(dir_ / "A-1.json"),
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
        write_all(json, text);
        EXPECT_EQ(load_error(), message) << text;
        EXPECT_EQ(read_all(json), text) << "loading must never write";
    }
}

TEST_F(CompanionFileTest, AnUnreadableCompanionIsAnErrorNotDefaults) {
    fs::create_directory(dir_ / "A-1.json");
    EXPECT_EQ(load_error(), "Companion JSON file " + (dir_ / "A-1.json").string() +
                                " could not be read: Is a directory.");
}

TEST_F(CompanionFileTest, ACompanionFileForAnotherCaseOfTheNameIsAccepted) {
    las_ = dir_ / "a-1.LAS";
    Json data = imperial_record();
    write_all(dir_ / "a-1.json", data.dump(4) + "\n");
    const LoadedConfig loaded = load();
    EXPECT_TRUE(loaded.existed);
    EXPECT_EQ(loaded.request.source_las, "A-1.las");
}

TEST_F(CompanionFileTest, SavingIntoAMissingFolderFailsWithoutCreatingIt) {
    EXPECT_THROW(save_config(dir_ / "missing" / "A-1.las", imperial_request()), UserError);
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(CompanionFileTest, RefusesToSaveOverTheLasFileItself) {
    write_all(dir_ / "W.json", "~Version\n");
    EXPECT_THROW(save_config(dir_ / "W.json", imperial_request()), UserError);
    EXPECT_EQ(read_all(dir_ / "W.json"), "~Version\n");
}

TEST_F(CompanionFileTest, ReplacesACompanionReachedThroughALinkWhereItReallyIs) {
    fs::create_directory(dir_ / "kept");
    write_all(dir_ / "kept" / "real.json", "old");
    fs::create_symlink(dir_ / "kept" / "real.json", dir_ / "A-1.json");
    save_config(las_, imperial_request());
    EXPECT_TRUE(fs::is_symlink(dir_ / "A-1.json"));
    EXPECT_EQ(read_all(dir_ / "kept" / "real.json"), companion_json_text(imperial_record()));
}

using test_support::FileSizeLimit;

TEST_F(CompanionFileTest, AFailedSaveKeepsTheOldCompanionFileAndLeavesNoTemporaryFile) {
    const PlotRequest old = plot_request(las_, 1000.0, 2000.0, DepthUnit::Feet, 5, {track("GR")});
    save_config(las_, old);
    const std::string before = read_all(dir_ / "A-1.json");

    PlotRequest bigger = old;
    bigger.tracks[0].curve = std::string(8192, 'x');  // larger than the limit below
    {
        FileSizeLimit limit(2048);
        EXPECT_THROW(save_config(las_, bigger), UserError);
    }
    EXPECT_EQ(read_all(dir_ / "A-1.json"), before);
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
