#include "common/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace strata {
namespace {

TEST(FormatDepth, MatchesPrintfTwelveSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1000.5, "1000.5"},
        {2500.0, "2500"},
        {1234567890123.5, "1.23456789012e+12"},
        {1010.1 - 1000, "10.1"},
        {0.0, "0"},
        {-0.0, "-0"},
        {1e-5, "1e-05"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_depth(c.value), c.text) << c.text;
    }
}

TEST(FormatFixed, WritesTenDecimalsLikePrintf) {
    EXPECT_EQ(format_fixed(12.5, 10), "12.5000000000");
    EXPECT_EQ(format_fixed(-999.25, 10), "-999.2500000000");
    EXPECT_EQ(format_fixed(-1e-11, 10), "-0.0000000000");
    EXPECT_EQ(format_fixed(1e300, 1).size(), 303U);  // longer than any stack buffer
}

TEST(Quoted, PutsTheTextBetweenSingleQuotes) {
    EXPECT_EQ(quoted("F"), "'F'");
    EXPECT_EQ(quoted(""), "''");
}

}  // namespace
}  // namespace strata

namespace strata {
namespace {

// A user's desktop may run with a decimal comma; files and messages never take it over.
TEST(NumberFormat, IgnoresTheProcessNumberLocale) {
    const char* chosen = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (chosen == nullptr) {
        chosen = std::setlocale(LC_NUMERIC, "C.UTF-8");
    }
    EXPECT_EQ(format_depth(1000.5), "1000.5");
    EXPECT_EQ(format_fixed(12.5, 10), "12.5000000000");
    EXPECT_EQ(format_general(12.3456789, 6), "12.3457");
    std::setlocale(LC_NUMERIC, "C");
}

TEST(NumberFormat, MatchesPrintfOverAWideRangeOfValues) {
    const double values[] = {0.1,  1.0 / 3.0, 1e15,    1e16,   123456789012345678.0, 5e-324, -0.0,
                             1e-4, 1e-5,      -999.25, 2500.0, 1010.1 - 1000,        1e300,  -1e-11,
                             0.5,  1.5,       2.5,     1e21};
    for (const double value : values) {
        for (const int precision : {6, 10, 12}) {
            char expected[512];
            std::snprintf(expected, sizeof expected, "%.*g", precision, value);
            EXPECT_EQ(format_general(value, precision), expected) << value;
            std::snprintf(expected, sizeof expected, "%.*f", precision, value);
            EXPECT_EQ(format_fixed(value, precision), expected) << value;
        }
    }
}

}  // namespace
}  // namespace strata
