#include "config/companion_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "common/user_error.h"
#include "config/companion_request.h"
#include "config/json_double.h"
#include "support/plot_requests.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using test_support::plot_request;
using test_support::track;

std::string read_golden(const char* name) {
    return test_support::read_file(fs::path(STRATA_TEST_DATA_DIR) / "config" / name);
}

// The table brackets both switches of notation: 9999999999999998.0 is still written plainly while
// 1e16 gets an exponent, and 0.0001 is plain while 9.999e-5 becomes 9.999e-05. Whole numbers keep
// a ".0" so that they read back as floating point, and exponents carry a sign and at least two
// digits.
TEST(JsonDoubleText, WritesTheShortestRoundTripDigitsWithAFractionOrAnExponent) {
    const std::vector<std::pair<double, const char*>> cases{
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {1.0, "1.0"},
        {1000.0, "1000.0"},
        {2500.25, "2500.25"},
        {-1234.5, "-1234.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {2.0 / 3.0, "0.6666666666666666"},
        {12345.678e-3, "12.345678"},
        {1e15, "1000000000000000.0"},
        {9007199254740992.0, "9007199254740992.0"},
        {9999999999999998.0, "9999999999999998.0"},
        {1e16, "1e+16"},
        {1.5e16, "1.5e+16"},
        {123456789012345678.0, "1.2345678901234568e+17"},
        {-9223372036854775808.0, "-9.223372036854776e+18"},
        {1e22, "1e+22"},
        {1e100, "1e+100"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {1e-4, "0.0001"},
        {0.00012, "0.00012"},
        {9.999e-5, "9.999e-05"},
        {1e-5, "1e-05"},
        {-1e-7, "-1e-07"},
        {std::numeric_limits<double>::min(), "2.2250738585072014e-308"},
        {5e-324, "5e-324"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(json_double_text(value), text);
        // What we write reads back as the very same double.
        if (std::isfinite(value)) {
            // Equality treats -0.0 and 0.0 as the same, so the sign of zero is held only by the
            // text comparison above.
            EXPECT_EQ(Json::parse(json_double_text(value)).get<double>(), value) << text;
        }
    }
}

// JSON has no literal for NaN or the infinities; null keeps the output parseable, at the cost of
// losing which value it was.
TEST(JsonDoubleText, WritesNullForValuesWithoutAJsonForm) {
    EXPECT_EQ(json_double_text(std::nan("")), "null");
    EXPECT_EQ(json_double_text(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(json_double_text(-std::numeric_limits<double>::infinity()), "null");
}

// Characters above U+FFFF need two escapes: U+1F600 less 0x10000 is 0xF600, whose upper ten bits
// 0x3D give d83d and lower ten bits 0x200 give de00. DEL (0x7f) is escaped although JSON does not
// demand it, while the slash stays as it is.
TEST(CompanionJsonText, WritesTextsInAsciiWithLowerCaseEscapesAndSurrogatePairs) {
    const Json record{{"a", "A-1 \u00e9\u20ac\U0001F600\"\\\b\f\n\r\t\x01\x7f/~"}};
    EXPECT_EQ(companion_json_text(record),
              "{\n    \"a\": \"A-1 \\u00e9\\u20ac\\ud83d\\ude00\\\"\\\\\\b\\f\\n\\r\\t\\u0001"
              "\\u007f/~\"\n}\n");
}

TEST(CompanionJsonText, EscapesKeysAndNestsArraysAndObjectsFourSpacesDeeper) {
    Json record = Json::object();
    // Empty containers stay on one line as {} or [], even when nested; only filled ones break into
    // indented lines.
    record["k\u00e9y"] = Json::array({1, Json::array({true, nullptr}), Json::object()});
    record["empty"] = Json::array();
    record["n"] = -7;
    // The largest unsigned 64-bit value would turn negative as a signed integer and lose digits as
    // a double, so it shows that integers are written in their own type.
    record["u"] = 18446744073709551615ULL;
    EXPECT_EQ(companion_json_text(record),
              "{\n"
              "    \"k\\u00e9y\": [\n"
              "        1,\n"
              "        [\n"
              "            true,\n"
              "            null\n"
              "        ],\n"
              "        {}\n"
              "    ],\n"
              "    \"empty\": [],\n"
              "    \"n\": -7,\n"
              "    \"u\": 18446744073709551615\n"
              "}\n");
}

TEST(CompanionJsonText, RefusesATextThatIsNotUtf8RatherThanSavingAnotherName) {
    // The byte 0xFC is ü in Latin-1 but can never occur in UTF-8. Replacing it would record a
    // different file name, hence the exception.
    const Json record{{"source_las", std::string("Br\xfcnn.las")}};
    EXPECT_THROW(companion_json_text(record), UserError);
}

TEST(CompanionJsonText, WritesThePlotCommandsImperialRecordByteForByte) {
    const PlotRequest request =
        plot_request(fs::path("wells") / "A-1.las", 1000.0, 2500.5, DepthUnit::Feet, 5,
                     {track("GR", "log", "gamma"), track("ILD", "linear", "res")});
    EXPECT_EQ(companion_json_text(request_json(request)), read_golden("imperial.json"));
}

TEST(CompanionJsonText, WritesThePlotCommandsMetricRecordByteForByte) {
    // The name mixes two-byte and three-byte characters with one beyond U+FFFF, and a track name
    // holds quotes, so the golden file covers escaping inside a full record.
    const PlotRequest request =
        plot_request("Br\u00fcnn 7 \u2013 \U0001D400.LAS", 120.25, 1834.0, DepthUnit::Metres, 500,
                     {track("DT", "linear", "auto"), track("R\u00e9s\"deep\"", "log", "auto"),
                      track("GR", "linear", "gamma")});
    EXPECT_EQ(companion_json_text(request_json(request)), read_golden("metric.json"));
}

// This holds only if parsing keeps member order and the difference between integers and
// floating-point numbers; a depth read as an integer would lose its ".0" on rewriting.
TEST(CompanionJsonText, ReadsBackTheGoldenFilesAndWritesThemUnchanged) {
    for (const char* name : {"imperial.json", "metric.json"}) {
        const std::string text = read_golden(name);
        EXPECT_EQ(companion_json_text(parse_companion_json(text, name)), text) << name;
    }
}

// The preset wins over the requested scale: "res" turns linear into log, "gamma" turns log into
// linear, and "auto" leaves the log request alone.
TEST(RequestJson, BuildsMembersInOrderWithScalesForcedByTheirPresets) {
    const CompanionJson record = request_json(plot_request(
        "W.las", 10.0, 20.0, DepthUnit::Metres, 200,
        {track("A", "log", "auto"), track("B", "linear", "res"), track("C", "log", "gamma")}));
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys,
              (std::vector<std::string>{"schema_version", "source_las", "depth_start", "depth_end",
                                        "depth_units", "metric_scale", "tracks"}));
    EXPECT_TRUE(record["schema_version"].is_number_integer());
    // The depth is a whole 10.0 here, yet it must stay a floating-point value, or it would be
    // written without a fraction.
    EXPECT_TRUE(record["depth_start"].is_number_float());
    EXPECT_TRUE(record["metric_scale"].is_number_integer());
    EXPECT_EQ(record["tracks"][0]["scale"], "log");
    EXPECT_EQ(record["tracks"][1]["scale"], "log");
    EXPECT_EQ(record["tracks"][2]["scale"], "linear");
    // A request in feet carries its scale under vertical_scale, where one in metres uses
    // metric_scale.
    EXPECT_EQ(request_json(plot_request("W.las", 1.0, 2.0, DepthUnit::Feet, 5,
                                        {track("A")}))["vertical_scale"],
              5);
}

// Returns "parsed" when nothing is thrown, so input accepted by mistake fails as a readable text
// mismatch. Exceptions of other types pass through and fail the test, which is how an error that
// bypasses UserError gets noticed.
std::string parse_error_of(std::string_view bytes) {
    try {
        parse_companion_json(bytes, "well.json");
    } catch (const UserError& error) {
        return error.what();
    }
    return "parsed";
}

// Lines and columns count from 1 and point at the first offending character: in the third line of
// the "b" case, four spaces, the quoted key and a space fill columns 1 to 8, so the 2 is at column
// 9. For 1e999 the position is where the number starts. Input of only whitespace counts as empty.
TEST(ParseCompanionJson, RefusesWhatIsNotPlainUtf8JsonWithASentenceNamingTheFile) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"\xEF\xBB\xBF{}",
         "Companion JSON file well.json begins with a byte-order mark; save it as UTF-8 without "
         "BOM."},
        {"{\"source_las\": \"Br\xfcnn.las\"}",
         "Companion JSON file well.json is not UTF-8 text; save it as UTF-8 without BOM."},
        {"", "Companion JSON file well.json is not valid JSON: the file is empty."},
        {" \n", "Companion JSON file well.json is not valid JSON: the file is empty."},
        {"{\n    \"a\": 1,\n    \"b\" 2\n}",
         "Companion JSON file well.json is not valid JSON: unexpected text at line 3, column 9."},
        {"{\"a\": NaN}",
         "Companion JSON file well.json is not valid JSON: unexpected text at line 1, column 7."},
        {"{\"a\": 1",
         "Companion JSON file well.json is not valid JSON: the text ends before the JSON value "
         "is complete."},
        {"{} {}",
         "Companion JSON file well.json is not valid JSON: unexpected text at line 1, column 4."},
        // Found by fuzzing: the library's own range error escaped without naming the file.
        {"{\n  \"a\": 1e999}",
         "Companion JSON file well.json is not valid JSON: the number at line 2, column 8 is too "
         "large to read."},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_EQ(parse_error_of(bytes), message) << bytes;
    }
}

TEST(ParseCompanionJson, RefusesValuesNestedDeeperThanTheLimitBeforeParsing) {
    // The outer object is itself one level, so levels - 1 arrays go inside it: nested(3, "1")
    // gives {"a": [[1]]}. Levels must be at least 1, since the unsigned subtraction would wrap at
    // 0.
    const auto nested = [](std::size_t levels, const std::string& inner) {
        return "{\"a\": " + std::string(levels - 1, '[') + inner + std::string(levels - 1, ']') +
               "}";
    };
    EXPECT_EQ(parse_companion_json(nested(MAX_JSON_NESTING, "1"), "w.json").size(), 1u);
    // The expected message spells out 256, so a new value for the limit means editing this text
    // too.
    EXPECT_EQ(parse_error_of(nested(MAX_JSON_NESTING + 1, "1")),
              "Companion JSON file well.json is not a plot configuration: its JSON values are "
              "nested more than 256 levels deep.");
    // Brackets inside texts are no nesting, escaped quotes included.
    const std::string brackets = "\"\\\"" + std::string(1000, '[') + "\"";
    // The real depth is two. The string opens with an escaped quote, so a scan that took it for
    // the closing quote would count the 1000 brackets after it and refuse the input.
    EXPECT_EQ(parse_companion_json(nested(2, brackets), "w.json")["a"][0].get<std::string>(),
              "\"" + std::string(1000, '['));
}

// The keys are deliberately unsorted: a container that sorts its keys would give "amz".
TEST(ParseCompanionJson, KeepsTheFilesMemberOrder) {
    const CompanionJson record = parse_companion_json("{\"z\": 1, \"a\": 2, \"m\": 3}", "w.json");
    std::string keys;
    for (const auto& [key, value] : record.items()) {
        keys += key;
    }
    EXPECT_EQ(keys, "zam");
}

}  // namespace
}  // namespace strata
