#include "common/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace strata {
namespace {

TEST(FormatDepth, MatchesPrintfTwelveSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {1000.5, "1000.5"},   {2500.0, "2500"},          {1234567890123.5, "1.23456789012e+12"},
        {1010.1 - 1000, "10.1"}, {0.0, "0"},             {-0.0, "-0"},
        {1e-5, "1e-05"},      {std::numeric_limits<double>::infinity(), "inf"},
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
