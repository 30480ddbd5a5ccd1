/*
 * Feeds parse_csv_number tables of texts: decimals it must read, spellings of NaN and infinity,
 * and texts for which it must return an empty optional. Values are compared exactly, so the parser
 * has to give the same double as the compiler's own literal. Nothing here trims or cleans a text
 * before the call.
 */
#include "csv_import/csv_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace strata {
namespace {

TEST(ParseCsvNumber, ReadsDecimalNumbersOfTheGrammar) {
    struct Case {
        const char* text;
        double value;
    };
    // 1e-400 is below the smallest double and must read as 0, not be refused, while 4e-320 is
    // still representable as a subnormal and must keep its value.
    const Case cases[] = {
        {"0", 0.0},           {"12", 12.0},
        {"12.5", 12.5},       {"-12.5", -12.5},
        {"+12.5", 12.5},      {".5", 0.5},
        {"-.5", -0.5},        {"5.", 5.0},
        {"1e3", 1000.0},      {"1E3", 1000.0},
        {"1.5e+3", 1500.0},   {"2.5E-2", 0.025},
        {"-999.25", -999.25}, {"007", 7.0},
        {"1e-400", 0.0},      {"4e-320", 4e-320},
        {"0.1", 0.1},         {"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const auto& c : cases) {
        const auto value = parse_csv_number(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
    }
    // 0.0 == -0.0 holds, so EXPECT_EQ could not see a lost minus sign; signbit can.
    EXPECT_TRUE(std::signbit(*parse_csv_number("-0")));
    EXPECT_TRUE(std::signbit(*parse_csv_number("-1e-400")));
}

TEST(ParseCsvNumber, ReadsNanAndInfinityInAnyLetterCaseWithASign) {
    for (const char* text : {"nan", "NaN", "NAN", "+nan", "-nan"}) {
        const auto value = parse_csv_number(text);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_TRUE(std::isnan(*value)) << text;
    }
    const double inf = std::numeric_limits<double>::infinity();
    // The largest double is about 1.8e308, so 1e400 reads as infinity with its sign kept. The last
    // exponent does not even fit a 32-bit integer.
    const struct {
        const char* text;
        double value;
    } infinities[] = {{"inf", inf},      {"INF", inf},
                      {"-inf", -inf},    {"+Inf", inf},
                      {"infinity", inf}, {"-Infinity", -inf},
                      {"INFINITY", inf}, {"1e400", inf},
                      {"-1e400", -inf},  {"1e999999999999999999", inf}};
    for (const auto& c : infinities) {
        const auto value = parse_csv_number(c.text);
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
    }
}

TEST(ParseCsvNumber, RefusesEverythingElse) {
    // " 1" and "1 " are refused, so callers have to trim first.
    for (const char* text :
         {"",      "+",       "-",        ".",    "-.",    "e5",       ".e5",          "1e",
          "1e+",   "1.5.2",   "1,5",      "12,5", " 1",    "1 ",       "0x10",         "0x1p3",
          "1_000", "1'000",   "--1",      "+-1",  "1e5.5", "infinit",  "infinityy",    "nana",
          "in",    "-nan(1)", "nan(0x1)", "abc",  "1d3",   "\xD9\xA1", "\xEF\xBC\x91", "1.0f",
          "$5"}) {
        EXPECT_FALSE(parse_csv_number(text).has_value())
            << ::testing::PrintToString(std::string(text));
    }
}

}  // namespace
}  // namespace strata
