/*
 * Checks the conversions between numbers and the texts of the plot form, in both directions. Typed
 * depths and list entries go in and must come out as exact numbers or as a UserError whose
 * sentence names the field. Depth intervals and trimmed amounts go the other way, into sentences
 * compared character for character. The cases are tables run through one loop, so a new rule
 * usually needs only a new row.
 */
#include "workflow/form_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/user_error.h"

namespace strata {
namespace {

struct DepthTextCase {
    const char* text;
    double expected;
};

TEST(DepthText, ReadsDecimalAndExponentNotationWithBlanksAround) {
    const DepthTextCase cases[] = {
        {"1200", 1200.0}, {" 1200 ", 1200.0},   {"1.2e3", 1200.0}, {"\t1200.0\n", 1200.0},
        {"+5", 5.0},      {"-3.5", -3.5},       {".5", 0.5},       {"5.", 5.0},
        {"1E-2", 0.01},   {"2500.25", 2500.25},
    };
    for (const auto& c : cases) {
        // The comparison is exact, without a tolerance: each text must give the same double as the
        // literal beside it. The streamed text tells which row failed.
        EXPECT_EQ(parse_depth_text("Depth Start", c.text), c.expected) << c.text;
    }
}

TEST(DepthText, InfinityAndNotANumberPassForTheIntervalCheckToRefuse) {
    // The sign is not checked here, only that parsing lets infinity through without throwing.
    EXPECT_TRUE(std::isinf(parse_depth_text("Depth End", "inf")));
    EXPECT_TRUE(std::isinf(parse_depth_text("Depth End", "-Infinity")));
    EXPECT_TRUE(std::isnan(parse_depth_text("Depth End", "nan")));
}

TEST(DepthText, TextThatIsNotANumberIsRefusedWithTheFieldNamed) {
    // The quoted text has its outer blanks removed, so " 1,5 " is reported as '1,5' and three
    // blanks count as empty. A number followed by other characters is refused whole: "12ft" does
    // not read as 12.
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "Depth Start 'abc' is not a number."},
        {"12ft", "Depth Start '12ft' is not a number."},
        {" 1,5 ", "Depth Start '1,5' is not a number."},
        {"+-5", "Depth Start '+-5' is not a number."},
        {"0x10", "Depth Start '0x10' is not a number."},
        {"1e", "Depth Start '1e' is not a number."},
        {"", "Depth Start is empty."},
        {"   ", "Depth Start is empty."},
        {"1e999", "Depth Start '1e999' is out of range."},
    };
    for (const auto& [text, message] : cases) {
        try {
            parse_depth_text("Depth Start", text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const UserError& error) {
            // Wrapping what() in a string makes this compare the text; two plain char pointers
            // would be compared by address.
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

TEST(ListNumber, ReadsTheWholeNumbersOfTheLists) {
    EXPECT_EQ(parse_list_number("Vertical scale", "1000"), 1000);
    EXPECT_EQ(parse_list_number("Number of Tracks", "6"), 6);
    EXPECT_THROW(parse_list_number("Vertical scale", "5.5"), UserError);
    EXPECT_THROW(parse_list_number("Vertical scale", ""), UserError);
}

TEST(DepthRangeText, ShowsBothDepthsAsTwelveSignificantDigitsWithASpacedEnDash) {
    EXPECT_EQ(depth_range_text(1000.5, 2500.0, "ft"), "1000.5 \u2013 2500 ft");
    EXPECT_EQ(depth_range_text(450.0, 1234567890123.5, "m"), "450 \u2013 1.23456789012e+12 m");
}

TEST(TrimSummary, NamesTheEffectiveIntervalAndTheAmountsCutAtEachEnd) {
    EXPECT_EQ(trim_summary_text(1000, 2000, 1010.5, 1995, "ft"),
              "Depth 1010.5\u20131995 ft (trimmed 10.5 ft leading, 5 ft trailing)");
    EXPECT_EQ(trim_summary_text(1000, 2000, 1000, 2000, "ft"),
              "Depth 1000\u20132000 ft (trimmed 0 ft leading, 0 ft trailing)");
    // The difference carries rounding noise that twelve digits hide.
    EXPECT_EQ(trim_summary_text(1000, 1500, 1010.1, 1499.5, "m"),
              "Depth 1010.1\u20131499.5 m (trimmed 10.1 m leading, 0.5 m trailing)");
}

TEST(TrimSummary, AmountsCarryNoNoiseOfTheSubtraction) {
    struct Case {
        double requested_start, requested_end, effective_start, effective_end;
        const char* text;
    };
    // In the first row 2500.1 - 2500 gives about 0.09999999999991 in doubles, which twelve digits
    // would still show as 0.0999999999999. The expected 0.1 therefore needs more than formatting
    // the raw difference.
    const Case cases[] = {
        {2500, 2600, 2500.1, 2599.9,
         "Depth 2500.1\u20132599.9 m (trimmed 0.1 m leading, 0.1 m trailing)"},
        // Depths in feet converted from metres: one station cut at each end.
        {1.5239999999996, 3.0479999999996, 1.6763999999996, 2.8955999999996,
         "Depth 1.6764\u20132.8956 m (trimmed 0.1524 m leading, 0.1524 m trailing)"},
        {1.5239999999996, 3.0479999999996, 1.5239999999996, 3.0479999999996,
         "Depth 1.524\u20133.048 m (trimmed 0 m leading, 0 m trailing)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trim_summary_text(c.requested_start, c.requested_end, c.effective_start,
                                    c.effective_end, "m"),
                  c.text);
    }
}

}  // namespace
}  // namespace strata
