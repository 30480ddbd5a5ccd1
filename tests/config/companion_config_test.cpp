#include "config/companion_config.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/user_error.h"
#include "support/file_size_limit.h"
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

const std::vector<std::string> kCurves{"GR", "ILD", "RHOB"};
constexpr double kMin = 1000.0;
constexpr double kMax = 2500.75;

// The sentence validate_config gives for `data` against the well A-1.las, or "valid".
std::string validation_of(Json data, std::string_view unit = "ft",
                          const fs::path& las = fs::path("wells") / "A-1.las") {
    try {
        validate_config(data, las, kCurves, kMin, kMax, unit);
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
// default_config and prepare_scale_config

TEST(DefaultConfig, ImperialWellGetsTwoTracksOfTheFirstCurvesAndScaleFive) {
    const Json data = default_config(fs::path("in") / "A-1.las", kCurves, kMin, kMax, "FT");
    EXPECT_EQ(keys_of(data),
              (std::vector<std::string>{"schema_version", "source_las", "depth_start", "depth_end",
                                        "vertical_scale", "depth_units", "tracks"}));
    EXPECT_EQ(data["schema_version"], 1);
    EXPECT_EQ(data["source_las"], "A-1.las");
    EXPECT_TRUE(data["depth_start"].is_number_float());
    EXPECT_EQ(data["depth_start"], kMin);
    EXPECT_EQ(data["depth_end"], kMax);
    EXPECT_EQ(data["vertical_scale"], 5);
    EXPECT_EQ(data["depth_units"], "ft");
    EXPECT_EQ(data["tracks"], Json::parse(R"([
        {"curve": "GR", "scale": "linear", "type": "auto"},
        {"curve": "ILD", "scale": "linear", "type": "auto"}])"));
    EXPECT_EQ(keys_of(data["tracks"][0]), (std::vector<std::string>{"curve", "scale", "type"}));
}

TEST(DefaultConfig, MetricWellGetsScale200AfterTheTracks) {
    const Json data = default_config("B.las", kCurves, 10.0, 20.0, "metres");
    EXPECT_EQ(keys_of(data),
              (std::vector<std::string>{"schema_version", "source_las", "depth_start", "depth_end",
                                        "depth_units", "tracks", "metric_scale"}));
    EXPECT_EQ(data["metric_scale"], 200);
    EXPECT_EQ(data["depth_units"], "m");
}

TEST(DefaultConfig, ASingleCurveFillsBothTracksAndSingleStationIsNotRefused) {
    const Json data = default_config("C.las", {"GR"}, 1500.0, 1500.0);
    EXPECT_EQ(data["tracks"][0]["curve"], "GR");
    EXPECT_EQ(data["tracks"][1]["curve"], "GR");
    EXPECT_EQ(data["depth_start"], data["depth_end"]);
}

TEST(DefaultConfig, RefusesAnUnsupportedUnit) {
    EXPECT_THROW(default_config("C.las", {"GR"}, 1.0, 2.0, "km"), UserError);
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
        Json& same = prepare_scale_config(data, c.unit);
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
        {R"({})", "km", "Unsupported LAS depth unit 'km'; expected ft or m."},
    };
    for (const auto& [input, unit, message] : cases) {
        Json data = Json::parse(input);
        try {
            prepare_scale_config(data, unit);
            ADD_FAILURE() << input << " was accepted";
        } catch (const UserError& error) {
            EXPECT_STREQ(error.what(), message) << input;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// validate_config

TEST(ValidateConfig, AcceptsAndReturnsTheSameRecordPrepared) {
    Json data = imperial_record();
    Json& result = validate_config(data, "A-1.las", kCurves, kMin, kMax);
    EXPECT_EQ(&result, &data);
    EXPECT_EQ(data, imperial_record());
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
    validate_config(data, "A-1.LAS", kCurves, kMin, kMax, "F");
    EXPECT_EQ(data["tracks"][0]["curve"], "gr");
    EXPECT_FALSE(data.contains("metric_scale"));
    EXPECT_EQ(data["vertical_scale"], 5);
    EXPECT_EQ(data["depth_units"], "ft");
}

TEST(ValidateConfig, MigratesAnOlderMetricFile) {
    Json data = imperial_record();
    data.erase("depth_units");  // vertical_scale 5 and neither metric_scale nor depth_units
    validate_config(data, "A-1.las", kCurves, kMin, kMax, "m");
    EXPECT_EQ(data["metric_scale"], 200);
    EXPECT_FALSE(data.contains("vertical_scale"));
    EXPECT_EQ(data["depth_units"], "m");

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
        validate_config(data, "A-1.las", kCurves, 1234.5678901234, 1e13);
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
        return load_config(las_, kCurves, kMin, kMax, unit);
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
    EXPECT_EQ(loaded.settings, default_config(las_, kCurves, kMin, kMax, "m"));
    EXPECT_FALSE(fs::exists(dir_ / "A-1.json"));
}

TEST_F(CompanionFileTest, SavesThePlotRecordAndLoadsItBackValidated) {
    const PlotSettings record = make_plot_settings(
        las_, 1000.0, 2500.5, "ft", 5, {{"GR", "linear", "gamma"}, {"ILD", "log", "res"}});
    EXPECT_EQ(save_config(las_, record), dir_ / "A-1.json");
    std::ifstream golden(fs::path(STRATA_TEST_DATA_DIR) / "config" / "imperial.json",
                         std::ios::binary);
    std::ostringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(read_all(dir_ / "A-1.json"), expected.str());

    const LoadedConfig loaded = load();
    EXPECT_TRUE(loaded.existed);
    EXPECT_EQ(loaded.settings, record);
    EXPECT_EQ(keys_of(loaded.settings), keys_of(record));
    EXPECT_TRUE(loaded.settings["depth_start"].is_number_float());
}

TEST_F(CompanionFileTest, SavesTheRecordUnchangedWithoutValidating) {
    const Json odd = Json::parse(R"({"tracks": [], "zeta": -0.0, "schema_version": "x"})");
    save_config(las_, odd);
    EXPECT_EQ(read_all(dir_ / "A-1.json"),
              "{\n    \"tracks\": [],\n    \"zeta\": -0.0,\n    \"schema_version\": \"x\"\n}\n");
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
    EXPECT_EQ(loaded.settings["source_las"], "A-1.las");
}

TEST_F(CompanionFileTest, SavingIntoAMissingFolderFailsWithoutCreatingIt) {
    EXPECT_THROW(save_config(dir_ / "missing" / "A-1.las", imperial_record()), UserError);
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(CompanionFileTest, RefusesToSaveOverTheLasFileItself) {
    write_all(dir_ / "W.json", "~Version\n");
    EXPECT_THROW(save_config(dir_ / "W.json", imperial_record()), UserError);
    EXPECT_EQ(read_all(dir_ / "W.json"), "~Version\n");
}

TEST_F(CompanionFileTest, ReplacesACompanionReachedThroughALinkWhereItReallyIs) {
    fs::create_directory(dir_ / "kept");
    write_all(dir_ / "kept" / "real.json", "old");
    fs::create_symlink(dir_ / "kept" / "real.json", dir_ / "A-1.json");
    save_config(las_, imperial_record());
    EXPECT_TRUE(fs::is_symlink(dir_ / "A-1.json"));
    EXPECT_EQ(read_all(dir_ / "kept" / "real.json"), companion_json_text(imperial_record()));
}

using test_support::FileSizeLimit;

TEST_F(CompanionFileTest, AFailedSaveKeepsTheOldCompanionFileAndLeavesNoTemporaryFile) {
    const PlotSettings old = make_plot_settings(las_, 1000.0, 2000.0, "ft", 5, {{"GR"}});
    save_config(las_, old);
    const std::string before = read_all(dir_ / "A-1.json");

    PlotSettings bigger = old;
    bigger["note"] = std::string(8192, 'x');  // larger than the limit below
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
