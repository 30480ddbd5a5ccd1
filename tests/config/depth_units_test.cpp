/*
 * Checks how a depth unit written as text becomes feet or metres, and which sentence refuses
 * anything else. Accepted texts go through normalize_depth_unit and come back out through
 * depth_unit_text, so a table row compares two plain strings; refused texts come back as the
 * message of the UserError. The JSON entry point, companion_depth_unit, is held to the same units
 * and the same sentence. The refusal tables compare the whole sentence, so rewording it breaks
 * them.
 */
#include "config/depth_units.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/user_error.h"
#include "config/companion_request.h"

namespace strata {
namespace {

using Json = nlohmann::ordered_json;

// Goes from text to enum and back to text, so one comparison covers both functions. A refused
// value throws out of here and fails the calling test.
std::string normalized(std::string_view value) {
    return std::string(depth_unit_text(normalize_depth_unit(value)));
}

// Returns "accepted" when nothing is thrown, which matches no refusal sentence, so a value that
// wrongly passes shows up as a mismatch.
std::string refusal_of(std::string_view value) {
    try {
        normalize_depth_unit(value);
    } catch (const UserError& error) {
        return error.what();
    }
    return "accepted";
}

// The overload is picked by argument type. A bare const char* converts to std::string_view and to
// Json alike, which is ambiguous, so callers must pass one of the two types outright.
std::string refusal_of(const Json& value) {
    try {
        companion_depth_unit(value);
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
    // Blanks around the text, dots at any place and letter case make no difference: "F.T." and
    // "\tft\r\n" both give "ft".
    const std::vector<AcceptedUnit> cases{
        {"ft", "ft"},    {"FT", "ft"},    {"Ft", "ft"},   {" ft ", "ft"},  {"ft.", "ft"},
        {"F.T.", "ft"},  {"FEET", "ft"},  {"Foot", "ft"}, {"feet.", "ft"}, {"\tft\r\n", "ft"},
        {".ft", "ft"},   {"f.t", "ft"},   {"m", "m"},     {"M", "m"},      {"m.", "m"},
        {"Metres", "m"}, {"METERS", "m"}, {"meter", "m"}, {"metre", "m"},  {" M ", "m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(normalized(c.text), c.unit) << "'" << c.text << "'";
    }
}

// Real LAS files abbreviate feet as F as often as FT; the LAS standard itself does.
TEST(NormalizeDepthUnit, AcceptsTheLasAbbreviationFForFeet) {
    for (const char* text : {"F", "f", "F.", " F ", ".F"}) {
        EXPECT_EQ(normalize_depth_unit(text), DepthUnit::Feet) << "'" << text << "'";
    }
}

TEST(NormalizeDepthUnit, RefusesOtherUnitsQuotingTheValueAsPassed) {
    // "ft ." is refused although "ft." and " ft " pass: taking off the dot leaves a blank that was
    // inside the text. "ff" and "mm" show that a matching first letter is not enough. "  Km. " is
    // quoted with its blanks, capital and dot, so the sentence must use the argument and not its
    // normalized form.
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
    EXPECT_EQ(normalize_depth_unit(std::string("Metres")), DepthUnit::Metres);
    EXPECT_EQ(normalize_depth_unit("FT"), DepthUnit::Feet);
    EXPECT_EQ(depth_unit_text(DepthUnit::Metres), "m");
    EXPECT_EQ(depth_unit_text(DepthUnit::Feet), "ft");
}

TEST(CompanionDepthUnit, TakesJsonTextsLikeTextAndRefusesEveryOtherJsonValue) {
    EXPECT_EQ(companion_depth_unit(Json("metres")), DepthUnit::Metres);
    EXPECT_EQ(companion_depth_unit(Json(" F. ")), DepthUnit::Feet);
    // A null reads like an empty text. Other values that are not texts are quoted as compact JSON,
    // so a list holding "ft" is refused as ["ft"] and not unwrapped.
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

}  // namespace
}  // namespace strata
