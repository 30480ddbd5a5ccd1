#include "config/depth_units.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/user_error.h"

namespace strata {
namespace {

using Json = nlohmann::ordered_json;

std::string refusal_of(std::string_view value) {
    try {
        normalize_depth_unit(value);
    } catch (const UserError& error) {
        return error.what();
    }
    return "accepted";
}

std::string refusal_of(const Json& value) {
    try {
        normalize_depth_unit(value);
    } catch (const UserError& error) {
        return error.what();
    }
    return "accepted";
}

struct AcceptedUnit {
    const char* text;
    const char* unit;
};

TEST(NormalizeDepthUnit, AcceptsEveryWrittenFormOfFeetAndMetres) {
    const std::vector<AcceptedUnit> cases{
        {"ft", "ft"},    {"FT", "ft"},    {"Ft", "ft"},   {" ft ", "ft"},  {"ft.", "ft"},
        {"F.T.", "ft"},  {"FEET", "ft"},  {"Foot", "ft"}, {"feet.", "ft"}, {"\tft\r\n", "ft"},
        {".ft", "ft"},   {"f.t", "ft"},   {"m", "m"},     {"M", "m"},      {"m.", "m"},
        {"Metres", "m"}, {"METERS", "m"}, {"meter", "m"}, {"metre", "m"},  {" M ", "m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normalize_depth_unit(std::string_view{c.text}), c.unit) << "'" << c.text << "'";
    }
}

// Real LAS files abbreviate feet as F as often as FT; the LAS standard itself does.
TEST(NormalizeDepthUnit, AcceptsTheLasAbbreviationFForFeet) {
    for (const char* text : {"F", "f", "F.", " F ", ".F"}) {
        EXPECT_EQ(normalize_depth_unit(std::string_view{text}), "ft") << "'" << text << "'";
    }
}

TEST(NormalizeDepthUnit, RefusesOtherUnitsQuotingTheValueAsPassed) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"", "Unsupported LAS depth unit ''; expected ft or m."},
        {"ft .", "Unsupported LAS depth unit 'ft .'; expected ft or m."},
        {"f t", "Unsupported LAS depth unit 'f t'; expected ft or m."},
        {"km", "Unsupported LAS depth unit 'km'; expected ft or m."},
        {"cm", "Unsupported LAS depth unit 'cm'; expected ft or m."},
        {"in", "Unsupported LAS depth unit 'in'; expected ft or m."},
        {"usft", "Unsupported LAS depth unit 'usft'; expected ft or m."},
        {"s", "Unsupported LAS depth unit 's'; expected ft or m."},
        {"ff", "Unsupported LAS depth unit 'ff'; expected ft or m."},
        {"mm", "Unsupported LAS depth unit 'mm'; expected ft or m."},
        {"  Km. ", "Unsupported LAS depth unit '  Km. '; expected ft or m."},
        {"F T", "Unsupported LAS depth unit 'F T'; expected ft or m."},
        {"f .", "Unsupported LAS depth unit 'f .'; expected ft or m."},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(refusal_of(std::string_view{text}), message) << "'" << text << "'";
    }
}

TEST(NormalizeDepthUnit, AcceptsTheSameTextsGivenAsStringsAndLiterals) {
    EXPECT_EQ(normalize_depth_unit(std::string("Metres")), "m");
    EXPECT_EQ(normalize_depth_unit("FT"), "ft");
}

TEST(NormalizeDepthUnit, TakesJsonTextsLikeTextAndRefusesEveryOtherJsonValue) {
    EXPECT_EQ(normalize_depth_unit(Json("metres")), "m");
    EXPECT_EQ(normalize_depth_unit(Json(" F. ")), "ft");
    const std::vector<std::pair<Json, const char*>> cases{
        {Json(nullptr), "Unsupported LAS depth unit ''; expected ft or m."},
        {Json(""), "Unsupported LAS depth unit ''; expected ft or m."},
        {Json("yd"), "Unsupported LAS depth unit 'yd'; expected ft or m."},
        {Json(5), "Unsupported LAS depth unit '5'; expected ft or m."},
        {Json(0.5), "Unsupported LAS depth unit '0.5'; expected ft or m."},
        {Json(true), "Unsupported LAS depth unit 'true'; expected ft or m."},
        {Json::array({"ft"}), "Unsupported LAS depth unit '[\"ft\"]'; expected ft or m."},
        {Json::object({{"unit", "m"}}),
         "Unsupported LAS depth unit '{\"unit\":\"m\"}'; expected ft or m."},
    };
    for (const auto& [value, message] : cases) {
        EXPECT_EQ(refusal_of(value), message) << value.dump();
    }
}

TEST(ScaleChoices, GivesTheFamilyOfTheUnitFromMostCompressedToMostDetailed) {
    const std::vector<int> metric(scale_choices("metres").begin(), scale_choices("metres").end());
    const std::vector<int> imperial(scale_choices("FT").begin(), scale_choices("FT").end());
    EXPECT_EQ(metric, (std::vector<int>{1000, 500, 200, 100, 50}));
    EXPECT_EQ(imperial, (std::vector<int>{1, 2, 5, 10, 20}));
    const std::vector<int> f(scale_choices("F").begin(), scale_choices("F").end());
    EXPECT_EQ(f, imperial);
}

TEST(ScaleChoices, RefusesAnUnsupportedUnitWithTheNormalisationSentence) {
    try {
        scale_choices("km");
        FAIL() << "expected a refusal";
    } catch (const UserError& error) {
        EXPECT_STREQ(error.what(), "Unsupported LAS depth unit 'km'; expected ft or m.");
    }
}

}  // namespace
}  // namespace strata
