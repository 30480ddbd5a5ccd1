/*
 * Pins the text that depths and other numbers get in files and messages. Expected strings are
 * either literals or the output of snprintf for the same value and precision. The depth formatters
 * differ in purpose: one rounds to twelve digits, one must read back to the same double, and one
 * hides subtraction noise. The locale test changes process-wide state and has to put it back.
 */
#include "common/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace strata {
namespace {

TEST(FormatDepth, MatchesPrintfTwelveSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // The difference 1010.1 - 1000 is slightly off 10.1 in binary, and twelve digits hide that.
    // 1234567890123.5 needs fourteen digits, so it is rounded and turns to exponent form.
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

TEST(FormatExactDepth, IsTwelveDigitsWhenTheyReadBackAndOtherwiseTheFewestDigitsThatDo) {
    struct Case {
        double value;
        const char* text;
    };
    // 1.5239999999996 shows why twelve digits may not do: they give 1.524, which reads back as
    // another double, so the longer text is used.
    const Case cases[] = {
        {1000.5, "1000.5"},
        {2500.0, "2500"},
        {123000.0, "123000"},
        {1e-5, "1e-05"},
        {0.0, "0"},
        {std::numeric_limits<double>::infinity(), "inf"},
        // Depths that twelve digits round away from the well's own stations.
        {1.5239999999996, "1.5239999999996"},
        {1000.0 / 0.3048, "3280.839895013123"},
        {1200.0 / 0.3048, "3937.007874015748"},
        {1000.123456789012345, "1000.1234567890124"},
        {1234567890123.5, "1234567890123.5"},
        {0.1 + 0.2, "0.30000000000000004"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_exact_depth(c.value), c.text) << c.text;
    }
    // The comparison is exact, not approximate, and runs down to 5e-324, the smallest positive
    // double.
    for (const double value : {1.5239999999996, 3280.839895013123, 1e-300, -0.1 - 0.2, 5e-324}) {
        const std::string text = format_exact_depth(value);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), value) << text;
    }
}

TEST(FormatDepthDifference, HidesTheNoiseOfSubtractingBinaryDepths) {
    struct Case {
        double minuend;
        double subtrahend;
        const char* text;
    };
    // The result is rounded at the place of the depths' twelfth significant digit, not its own.
    // For 3937.007874015748 that is the eighth decimal, hence 0.19999695; for 1234567890123.5 it
    // is the tens, so 123.5 becomes 120. A negative zero loses its sign.
    const Case cases[] = {
        {2500.1, 2500.0, "0.1"},  // %.12g of the raw difference: 0.0999999999999
        {2600.0, 2599.9, "0.1"},
        {1010.1, 1000.0, "10.1"},
        {1995.0, 2000.0, "-5"},
        {2000.0, 2000.0, "0"},
        {-0.0, 0.0, "0"},
        {1.6763999999996, 1.5239999999996, "0.1524"},
        {3937.007874015748, 3936.807877062232, "0.19999695"},  // to the depths' twelfth digit
        {1000.0000000001, 1000.0, "0"},  // below the twelfth digit of the depths
        {1234567890123.5, 1234567890000.0, "120"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_depth_difference(c.minuend, c.subtrahend), c.text)
            << c.minuend << " - " << c.subtrahend;
    }
}

TEST(FormatFixed, WritesTenDecimalsLikePrintf) {
    EXPECT_EQ(format_fixed(12.5, 10), "12.5000000000");
    EXPECT_EQ(format_fixed(-999.25, 10), "-999.2500000000");
    EXPECT_EQ(format_fixed(-1e-11, 10), "-0.0000000000");
    // 301 digits before the point, the point and one decimal make 303.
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
    // setlocale returns null where de_DE.UTF-8 is not installed; the fallback lets the test run
    // there too.
    const char* chosen = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (chosen == nullptr) {
        chosen = std::setlocale(LC_NUMERIC, "C.UTF-8");
    }
    EXPECT_EQ(format_depth(1000.5), "1000.5");
    EXPECT_EQ(format_fixed(12.5, 10), "12.5000000000");
    EXPECT_EQ(format_general(12.3456789, 6), "12.3457");
    // The locale belongs to the whole process, and the snprintf and strtod calls of other tests
    // follow it.
    std::setlocale(LC_NUMERIC, "C");
}

TEST(NumberFormat, MatchesPrintfOverAWideRangeOfValues) {
    const double values[] = {0.1,  1.0 / 3.0, 1e15,    1e16,   123456789012345678.0, 5e-324, -0.0,
                             1e-4, 1e-5,      -999.25, 2500.0, 1010.1 - 1000,        1e300,  -1e-11,
                             0.5,  1.5,       2.5,     1e21};
    for (const double value : values) {
        for (const int precision : {6, 10, 12}) {
            // The longest text is 1e300 with twelve decimals: 301 + 1 + 12 = 314 characters and
            // the terminator.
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
