/*
 * Checks how axis ticks are chosen and labelled, and how colour texts are read. Linear and
 * logarithmic limits go through the automatic tick functions first, each returning positions that
 * are compared with a written-out list. The resolving tests then combine an axis style with a
 * scale and limits, where fixed positions, label texts and side flags change what the automatic
 * choice would give. The tests share no state: the comparison helper and the case struct below are
 * their only common ground.
 */
#include "plot/ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace strata::plot {
namespace {

// The size assertion returns from this helper alone, so the loop never indexes past a shorter
// list, but the calling test carries on. The tolerance is relative above 1 and absolute below it:
// 1e-6 for a tick at 1000, 1e-9 for one at 0, where a purely relative one would demand equality.
void expect_values(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-9 * std::max(1.0, std::abs(expected[i]))) << i;
    }
}

// Filled by position in the table below, so the order of the fields matters: both limits, the
// greatest number of intervals, then the ticks.
struct LinearCase {
    double lo, hi;
    int bins;
    std::vector<double> expected;
};

// The steps expected here are 2, 2.5 or 5 times a power of ten. Over 0..200 a step of 20 would
// make ten intervals, one more than the nine allowed, so 25 with eight is taken; with four allowed
// it becomes 50. Over -7.3..12.1 the span of 19.4 holds 9.7 steps of 2, too many, so 2.5 is used
// and the ticks start at -5, the first multiple inside. Equal limits give their single value.
TEST(LinearTicks, PickTheSmallestNiceStepThatKeepsTheBinCount) {
    const std::vector<LinearCase> cases = {
        {0, 200, 9, {0, 25, 50, 75, 100, 125, 150, 175, 200}},  // step 2.5 x 10
        {0, 200, 4, {0, 50, 100, 150, 200}},
        {200, 0, 4, {0, 50, 100, 150, 200}},  // limits in either order
        {0, 1, 9, {0, 0.2, 0.4, 0.6, 0.8, 1.0}},
        {0, 10, 4, {0, 2.5, 5, 7.5, 10}},
        {-7.3, 12.1, 9, {-5, -2.5, 0, 2.5, 5, 7.5, 10}},
        {47.5, 52.5, 4, {48, 50, 52}},  // a constant curve widened by 5 %
        {10000, 10001, 9, {10000, 10000.2, 10000.4, 10000.6, 10000.8, 10001}},  // large offset
        {1.5, 1.9, 9, {1.5, 1.55, 1.6, 1.65, 1.7, 1.75, 1.8, 1.85, 1.9}},
        {3, 3, 9, {3}},
    };
    for (const LinearCase& c : cases) {
        // The helper reports only an index, so the trace has to say which limits failed.
        SCOPED_TRACE(std::to_string(c.lo) + " .. " + std::to_string(c.hi));
        expect_values(linear_ticks(c.lo, c.hi, c.bins), c.expected);
    }
}

TEST(LinearTicks, StayInsideTheLimitsAndGiveNothingForNonFiniteOnes) {
    // The same shape of interval at several magnitudes, with the bin count left to its default.
    // Ten ticks is what nine intervals need at most.
    for (double hi : {0.37, 3.7, 37.0, 123.456, 98765.4}) {
        const auto ticks = linear_ticks(-0.1 * hi, hi);
        EXPECT_GE(ticks.size(), 2u);
        EXPECT_LE(ticks.size(), 10u);
        for (double t : ticks) {
            // The slack lets a tick that belongs on a limit miss it by rounding.
            EXPECT_GE(t, -0.1 * hi - 1e-9);
            EXPECT_LE(t, hi + 1e-9);
        }
    }
    EXPECT_TRUE(linear_ticks(NAN, 1).empty());
    EXPECT_TRUE(linear_ticks(0, INFINITY).empty());
}

// The limits are four decades apart. 0.2 and 2000 are themselves multiples of a power of ten, so
// both ends must appear among the minor ticks.
TEST(LogTicks, DecadesAreMajorAndTheirMultiplesMinor) {
    const LogTicks res = log_ticks(0.2, 2000);
    expect_values(res.major, {1, 10, 100, 1000});
    ASSERT_EQ(res.minor.size(), 33u);  // 0.2..0.9, 2..9, 20..90, 200..900, 2000
    EXPECT_DOUBLE_EQ(res.minor.front(), 0.2);
    EXPECT_DOUBLE_EQ(res.minor[1], 0.3);
    EXPECT_DOUBLE_EQ(res.minor.back(), 2000);

    // Exactly two decades, since 50 / 0.5 = 100: still decades as major ticks, which fixes the
    // side on which the boundary case falls.
    const LogTicks narrow = log_ticks(0.5, 50);
    expect_values(narrow.major, {1, 10});
    expect_values(narrow.minor, {0.5, 0.6, 0.7, 0.8, 0.9, 2, 3, 4, 5, 6, 7, 8, 9, 20, 30, 40, 50});
}

// Between 1.5 and 1.9 there is no whole multiple of a power of ten, so the expected ticks are the
// ones a linear axis gets for the same limits. A lower limit of zero or less has no logarithm and
// yields no ticks.
TEST(LogTicks, LessThanTwoDecadesLabelsTheMultiples) {
    const LogTicks within = log_ticks(2, 8);
    expect_values(within.major, {2, 3, 4, 5, 6, 7, 8});
    EXPECT_TRUE(within.minor.empty());
    expect_values(log_ticks(1.5, 1.9).major, {1.5, 1.55, 1.6, 1.65, 1.7, 1.75, 1.8, 1.85, 1.9});
    EXPECT_TRUE(log_ticks(0, 10).major.empty());
    EXPECT_TRUE(log_ticks(-1, 10).minor.empty());
}

// Ten decades are still all labelled. From 1e-30 to 1e30 there are 30 + 30 + 1 = 61 powers of ten:
// at most ten stay major and the rest turn minor, which leaves no room in the sum for the
// multiples 2 to 9.
TEST(LogTicks, VeryWideRangesThinOutTheLabelledDecades) {
    expect_values(log_ticks(0.001, 1e6).major, {0.001, 0.01, 0.1, 1, 10, 100, 1000, 1e4, 1e5, 1e6});
    const LogTicks wide = log_ticks(1e-30, 1e30);
    EXPECT_LE(wide.major.size(), 10u);
    EXPECT_EQ(wide.major.size() + wide.minor.size(), 61u);
}

// Rounding noise must not reach the text: 0.1 + 0.2 is slightly more than 0.3 as a double. Small
// values stay plain decimals at 1e-7, while 1e-18 is written with an exponent.
TEST(TickLabel, PlainDecimalsWithoutTrailingZerosOrNegativeZero) {
    const std::vector<std::pair<double, std::string>> cases = {
        {0.2, "0.2"},        {2, "2"},
        {20, "20"},          {1000, "1000"},
        {-5, "-5"},          {2.5, "2.5"},
        {0.1 + 0.2, "0.3"},  {-0.0, "0"},
        {1000.2, "1000.2"},  {5 * 200.04, "1000.2"},
        {0.001, "0.001"},    {1e6, "1000000"},
        {1e-7, "0.0000001"}, {-1e-9 * 1e-9, "-1e-18"},
        {12.75, "12.75"},    {1234567, "1234567"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(tick_label(value), text) << value;
}

// Labels pair with positions by index, so dropping 5000 must drop its text too or the remaining
// ones would shift.
TEST(ResolveTicks, FixedPositionsKeepTheirLabelsAndDropThoseOutsideTheAxis) {
    AxisStyle style;
    style.major.positions = {0.2, 2, 20, 200, 2000, 5000};
    style.major.labels = {"0.2", "2", "20", "200", "2000", "5000"};
    const AxisTicks ticks = resolve_ticks(style, AxisScale::Log, 0.2, 2000);
    expect_values(ticks.major, {0.2, 2, 20, 200, 2000});
    EXPECT_EQ(ticks.major_labels, (std::vector<std::string>{"0.2", "2", "20", "200", "2000"}));
    // Automatic minors on a log axis: the 1..9 multiples that are no major, decades included.
    EXPECT_EQ(ticks.minor.size(), 33u + 4u - 5u);
    EXPECT_TRUE(ticks.minor_labels.empty());
    // With fixed majors at 0.2, 2, 20 and so on, the power 10 is no longer major and has to come
    // back as a minor tick.
    EXPECT_NE(std::find(ticks.minor.begin(), ticks.minor.end(), 10.0), ticks.minor.end());
}

// 980 and 1040 lie outside 1000..1030, while 1000 counts because the limits belong to the axis.
TEST(ResolveTicks, FixedPositionsWithoutLabelsGetAutomaticOnes) {
    AxisStyle style;
    style.major.positions = {980, 1000, 1020, 1040};
    style.minor.positions = {996, 1000, 1004};
    const AxisTicks ticks = resolve_ticks(style, AxisScale::Linear, 1000, 1030);
    expect_values(ticks.major, {1000, 1020});
    EXPECT_EQ(ticks.major_labels, (std::vector<std::string>{"1000", "1020"}));
    expect_values(ticks.minor, {1004});  // the minor at 1000 coincides with a major
    EXPECT_TRUE(ticks.minor_labels.empty());

    style.minor_labels = true;
    EXPECT_EQ(resolve_ticks(style, AxisScale::Linear, 1000, 1030).minor_labels,
              (std::vector<std::string>{"1004"}));

    // An axis that shows no major labels gets the same positions and no label texts; labels on
    // the far side alone are still labels.
    style.major_sides = {true, false, true, false};
    const AxisTicks unlabelled = resolve_ticks(style, AxisScale::Linear, 1000, 1030);
    expect_values(unlabelled.major, {1000, 1020});
    EXPECT_TRUE(unlabelled.major_labels.empty());
    style.major_sides = {false, false, true, true};
    EXPECT_EQ(resolve_ticks(style, AxisScale::Linear, 1000, 1030).major_labels,
              (std::vector<std::string>{"1000", "1020"}));
}

// A position of 200 counts with a lower limit 5e-10 beneath it or an upper limit equal to it, and
// is dropped once the lower limit is 1e-4 above.
TEST(ResolveTicks, TicksWithinATinyToleranceOfTheLimitsCount) {
    AxisStyle style;
    style.major.positions = {200};
    EXPECT_EQ(resolve_ticks(style, AxisScale::Linear, 199.9999999995, 200.1).major.size(), 1u);
    EXPECT_EQ(resolve_ticks(style, AxisScale::Linear, 200.0001, 200.1).major.size(), 0u);
    EXPECT_EQ(resolve_ticks(style, AxisScale::Linear, 180, 200).major.size(), 1u);
}

TEST(ResolveTicks, AutomaticLinearAndLogAxes) {
    const AxisTicks gamma = resolve_ticks(AxisStyle{}, AxisScale::Linear, 0, 200, 4);
    EXPECT_EQ(gamma.major_labels, (std::vector<std::string>{"0", "50", "100", "150", "200"}));
    EXPECT_TRUE(gamma.minor.empty());
    const AxisTicks log = resolve_ticks(AxisStyle{}, AxisScale::Log, 0.2, 2000);
    EXPECT_EQ(log.major_labels, (std::vector<std::string>{"1", "10", "100", "1000"}));
    EXPECT_EQ(log.minor.size(), 33u);
}

// One text with no positions, then one text for two: either mismatch throws.
TEST(ResolveTicks, LabelsWithoutMatchingPositionsAreAProgrammingError) {
    AxisStyle style;
    style.major.labels = {"a"};
    EXPECT_THROW(resolve_ticks(style, AxisScale::Linear, 0, 1), std::invalid_argument);
    style.major.positions = {0.0, 1.0};
    EXPECT_THROW(resolve_ticks(style, AxisScale::Linear, 0, 1), std::invalid_argument);
}

TEST(ColorParse, CssNamesAndGreyLevels) {
    const std::vector<std::pair<std::string, Color>> cases = {
        {"blue", {0, 0, 1, 1}},
        {"orange", {1, 0xA5 / 255.0, 0, 1}},
        {"green", {0, 0x80 / 255.0, 0, 1}},
        {"red", {1, 0, 0, 1}},
        {"purple", {0x80 / 255.0, 0, 0x80 / 255.0, 1}},
        {"brown", {0xA5 / 255.0, 0x2A / 255.0, 0x2A / 255.0, 1}},
        {"darkblue", {0, 0, 0x8B / 255.0, 1}},
        {"black", {0, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"0.55", {0.55, 0.55, 0.55, 1}},
        {"0.83", {0.83, 0.83, 0.83, 1}},
        {"1", {1, 1, 1, 1}},
    };
    // A grey level is one number from 0 to 1 used for red, green and blue, with full opacity.
    for (const auto& [css, color] : cases) EXPECT_EQ(Color::parse(css), color) << css;
    // Names are case-sensitive, a number must fill the whole text and stay within 0..1, and
    // hexadecimal notation is not accepted.
    for (const char* bad : {"", "Blue", "1.5", "-0.1", "0.5x", "grey", "#0000ff"}) {
        EXPECT_THROW(Color::parse(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace strata::plot
