// Fill patterns as data: the shipped pattern files, the user's own beside them, the sentences of
// a pattern file in error, how a pattern is named, and fills with a pattern or a colour ramp in
// the companion file.

#include "config/fill_patterns.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/user_error.h"
#include "config/companion_request.h"
#include "config/las_inspection.h"
#include "config/log_template.h"
#include "config/template_files.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

namespace strata {
namespace {

namespace fs = std::filesystem;
using Json = CompanionJson;

const std::vector<std::string> LITHOLOGY_KEYS{
    "sandstone", "shaly_sandstone", "siltstone", "shale",        "claystone", "marl",
    "limestone", "dolomite",        "chalk",     "conglomerate", "breccia",   "coal",
    "anhydrite", "gypsum",          "halite",    "chert",        "igneous"};

TEST(ShippedPatterns, HoldEveryLithologyWithItsTitleColourAndLineWork) {
    const PatternLibrary library = shipped_pattern_library();
    ASSERT_EQ(library.patterns.size(), LITHOLOGY_KEYS.size());
    std::set<int> numbers;
    for (const std::string& key : LITHOLOGY_KEYS) {
        const PatternDefinition* pattern = find_pattern(library, key);
        ASSERT_NE(pattern, nullptr) << key;
        EXPECT_EQ(pattern->key, key);
        EXPECT_FALSE(pattern->title.empty()) << key;
        EXPECT_TRUE(pattern->background.has_value()) << key;
        EXPECT_FALSE(pattern->lines.empty() && pattern->dots.empty()) << key;
        if (pattern->fgdc) {
            EXPECT_TRUE(numbers.insert(*pattern->fgdc).second) << key << " repeats its number";
        }
    }
    for (const auto& [number, key] :
         {std::pair{"607", "sandstone"}, std::pair{"620", "shale"}, std::pair{"627", "limestone"},
          std::pair{"642", "dolomite"}}) {
        ASSERT_NE(find_pattern(library, number), nullptr) << number;
        EXPECT_EQ(find_pattern(library, number)->key, key);
    }
}

TEST(FindPattern, TakesTheKeyNumberTitleOrASpellingInAnyCase) {
    const PatternLibrary library = shipped_pattern_library();
    const std::vector<std::pair<std::string, std::string>> cases{
        {"sandstone", "sandstone"},
        {"SAND", "sandstone"},
        {" sst ", "sandstone"},
        {"607", "sandstone"},
        {"Shaly Sand", "shaly_sandstone"},
        {"shaly-sandstone", "shaly_sandstone"},
        {"lime", "limestone"},
        {"LS", "limestone"},
        {"dolostone", "dolomite"},
        {"Igneous or basement", "igneous"},
        {"basement", "igneous"},
        {"salt", "halite"},
    };
    for (const auto& [text, key] : cases) {
        const PatternDefinition* pattern = find_pattern(library, text);
        ASSERT_NE(pattern, nullptr) << text;
        EXPECT_EQ(pattern->key, key) << text;
    }
    for (const char* text : {"", "  ", "granite wash", "6070", "sandstones and shales"}) {
        EXPECT_EQ(find_pattern(library, text), nullptr) << text;
    }
}

Json valid_pattern() {
    return Json::parse(R"({"key": "tuff", "title": "Tuff", "fgdc": 711,
        "tile_in": {"width": 0.25, "height": 0.2}, "background": "#ffe0e0",
        "lines": [[[0, 0.5], [1, 0.5]]], "dots": [[0.5, 0.25]]})");
}

std::string fault_of(const Json& data) {
    try {
        pattern_from_json(data, "Pattern file tuff.json");
    } catch (const UserError& error) {
        return error.what();
    }
    return "valid";
}

TEST(PatternFile, GivesOneSentenceNamingTheFileForEachFault) {
    const std::string file = "Pattern file tuff.json ";
    const std::vector<std::tuple<const char*, std::function<void(Json&)>, std::string>> cases{
        {"valid", [](Json&) {}, "valid"},
        {"not an object", [](Json& d) { d = Json::array(); }, file + "must be a JSON object."},
        {"no key", [](Json& d) { d.erase("key"); },
         file + "needs a key of lower-case letters, digits and underscores."},
        {"key with a blank", [](Json& d) { d["key"] = "tuff ash"; },
         file + "needs a key of lower-case letters, digits and underscores."},
        {"blank title", [](Json& d) { d["title"] = " "; }, file + "needs a title."},
        {"fgdc as text", [](Json& d) { d["fgdc"] = "711"; },
         file + "has fgdc that is not a whole number from 1 to 9999."},
        {"tile too small", [](Json& d) { d["tile_in"]["width"] = 0.001; },
         file + "tile_in has width that is not a number from 0.02 to 2."},
        {"tile as a number", [](Json& d) { d["tile_in"] = 0.2; },
         file + "has tile_in that is not an object with a width and a height."},
        {"line width too wide", [](Json& d) { d["line_width_pt"] = 50; },
         file + "has line_width_pt that is not a number from 0.05 to 5."},
        {"colour name", [](Json& d) { d["background"] = "pink"; },
         file + "has background that is not a colour written #rrggbb."},
        {"one-point line", [](Json& d) { d["lines"][0] = Json::parse("[[0, 0]]"); },
         file + "has lines with a polyline that is not a list of two points or more (2000 in "
                "all)."},
        {"point of three numbers", [](Json& d) { d["dots"][0] = Json::parse("[0, 0, 1]"); },
         file + "has dots with a point that is not two numbers [x, y]."},
        {"point far off", [](Json& d) { d["dots"][0] = Json::parse("[0, 1e300]"); },
         file + "has dots with a point more than two tiles away from its tile."},
        {"too many dots", [](Json& d) { d["dots"] = Json(std::vector<Json>(401, d["dots"][0])); },
         file + "has dots that are not a list of at most 400 points."},
    };
    for (const auto& [what, change, sentence] : cases) {
        Json data = valid_pattern();
        change(data);
        EXPECT_EQ(fault_of(data), sentence) << what;
    }
}

TEST(PatternFolder, AddsTheUsersPatternsAndReplacesAShippedOneByKey) {
    test_support::TempFolder folder;
    test_support::write_file(folder.path() / "tuff.json", valid_pattern().dump());
    Json sand = valid_pattern();
    sand["key"] = "sandstone";
    sand["title"] = "Our sand";
    sand["fgdc"] = 607;
    test_support::write_file(folder.path() / "our_sand.json", sand.dump());
    test_support::write_file(folder.path() / "notes.txt", "not a pattern");
    const PatternLibrary library = load_pattern_library(folder.path(), shipped_pattern_library());
    EXPECT_EQ(library.patterns.size(), LITHOLOGY_KEYS.size() + 1);
    EXPECT_EQ(find_pattern(library, "711")->title, "Tuff");
    EXPECT_EQ(find_pattern(library, "sandstone")->title, "Our sand");
    EXPECT_EQ(find_pattern(library, "607")->title, "Our sand");
    // A missing folder adds nothing.
    EXPECT_EQ(load_pattern_library(folder.path() / "none", {}).patterns.size(), 0U);
}

TEST(PatternFolder, NamesTheFileInError) {
    test_support::TempFolder folder;
    const fs::path broken = folder.path() / "broken.json";
    test_support::write_file(broken, R"({"key": "x", "title": "X", "dots": [[0]]})");
    try {
        load_pattern_library(folder.path(), shipped_pattern_library());
        FAIL() << "a broken pattern file was taken";
    } catch (const UserError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Pattern file " + broken.string() +
                      " has dots with a point that is not two numbers [x, y].");
    }
}

// A companion record of one gamma-ray track with `fills`.
Json record_with_fills(const std::string& fills) {
    return Json::parse(R"({"schema_version": 1, "source_las": "A-1.las",
        "depth_start": 1000.0, "depth_end": 2500.0, "depth_units": "ft", "vertical_scale": 5,
        "tracks": [{"curve": "GR", "scale": "linear", "type": "gamma", "fills": )" +
                       fills + "}]}");
}

const LasInspection WELL{{"GR", "ILD"}, 1000.0, 2500.0, DepthUnit::Feet};

TEST(CompanionFill, ReadsAndWritesAPatternAndARampAndNothingWithoutThem) {
    const Json data = record_with_fills(R"([
        {"from": {"curve": "GR"}, "to": {"value": 75}, "color": "#ffd700", "opacity": 1.0,
         "pattern": "SAND"},
        {"from": {"value": 75}, "to": {"curve": "GR"}, "color": "#808080", "opacity": 0.4,
         "pattern": "620", "pattern_background": false},
        {"from": {"edge": "left"}, "to": {"curve": "GR"}, "color": "#000000", "opacity": 1.0,
         "gradient": {"from": "#ffffc0", "to": "#8B4513"}},
        {"from": {"edge": "left"}, "to": {"curve": "GR"}, "color": "#000000", "opacity": 0.4}])");
    const PlotRequest request = request_from_json(data, "A-1.las", WELL);
    const std::vector<FillRequest>& fills = request.tracks.at(0).fills;
    ASSERT_EQ(fills.size(), 4U);
    EXPECT_EQ(fills[0].pattern, "sandstone");  // kept by its key
    EXPECT_TRUE(fills[0].pattern_background);
    EXPECT_EQ(fills[1].pattern, "shale");
    EXPECT_FALSE(fills[1].pattern_background);
    ASSERT_TRUE(fills[2].gradient.has_value());
    EXPECT_EQ(fills[2].gradient->to, (RgbColor{0x8b, 0x45, 0x13}));
    EXPECT_FALSE(fills[3].pattern || fills[3].gradient);

    const Json written = request_json(request)["tracks"][0]["fills"];
    EXPECT_EQ(written[0]["pattern"], "sandstone");
    EXPECT_FALSE(written[0].contains("pattern_background"));
    EXPECT_EQ(written[1]["pattern_background"], false);
    EXPECT_EQ(written[2]["gradient"].dump(), R"({"from":"#ffffc0","to":"#8b4513"})");
    // A plain fill writes exactly its four members, as before.
    EXPECT_EQ(written[3].size(), 4U);
    EXPECT_EQ(request_from_json(request_json(request), "A-1.las", WELL), request);
}

TEST(CompanionFill, GivesTheSentenceOfEachFault) {
    const std::string keys =
        "anhydrite, breccia, chalk, chert, claystone, coal, conglomerate, dolomite, gypsum, "
        "halite, igneous, limestone, marl, sandstone, shale, shaly_sandstone, siltstone";
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("pattern": "granite wash")", "Track 1 fill 1 pattern must be one of " + keys + "."},
        {R"("pattern": 607)", "Track 1 fill 1 pattern must be one of " + keys + "."},
        {R"("pattern": "shale", "pattern_background": "no")",
         "Track 1 fill 1 pattern_background must be true or false."},
        {R"("gradient": ["#ffffc0", "#8b4513"])",
         "Track 1 fill 1 gradient must be an object with the colours from and to, each written "
         "#rrggbb."},
        {R"("gradient": {"from": "#ffffc0"})",
         "Track 1 fill 1 gradient must be an object with the colours from and to, each written "
         "#rrggbb."},
    };
    for (const auto& [members, sentence] : cases) {
        const Json data = record_with_fills(
            R"([{"from": {"edge": "left"}, "to": {"curve": "GR"}, )" + members + "}]");
        try {
            request_from_json(data, "A-1.las", WELL);
            ADD_FAILURE() << members << " was taken";
        } catch (const UserError& error) {
            EXPECT_EQ(std::string(error.what()), sentence) << members;
        }
    }
}

TEST(TemplateFill, TakesAPatternAndARampAsTheCompanionFileDoes) {
    const CurveFamilies families =
        load_template_families({fs::path(STRATA_SOURCE_DIR) / "templates"});
    const LogTemplate sand = log_template_from_json(
        Json::parse(R"({"tracks": [{"curve": "GR", "type": "gamma", "fills": [
            {"from": {"curve": "GR"}, "to": {"value": {"gamma_api": 75}}, "color": "#ffff00",
             "pattern": "sand", "pattern_background": false},
            {"from": {"edge": "left"}, "to": {"curve": "GR"}, "color": "#000000",
             "gradient": {"from": "#ffffc0", "to": "#8b4513"}}]}]})"),
        families, "t.json");
    const std::vector<TemplateFill>& fills = sand.tracks.at(0).fills;
    ASSERT_EQ(fills.size(), 2U);
    EXPECT_EQ(fills[0].pattern, "sandstone");
    EXPECT_FALSE(fills[0].pattern_background);
    EXPECT_EQ(fills[1].gradient, (FillGradient{{0xff, 0xff, 0xc0}, {0x8b, 0x45, 0x13}}));
    try {
        log_template_from_json(
            Json::parse(R"({"tracks": [{"curve": "GR", "fills": [{"from": {"curve": "GR"},
                "to": {"edge": "right"}, "color": "#000000", "pattern": "moonrock"}]}]})"),
            families, "t.json");
        FAIL() << "an unknown pattern was taken";
    } catch (const UserError& error) {
        EXPECT_EQ(std::string(error.what())
                      .rfind("Template t.json track 1 fill 1 pattern must be one of "
                             "anhydrite, ",
                             0),
                  0U)
            << error.what();
    }
}

}  // namespace
}  // namespace strata
