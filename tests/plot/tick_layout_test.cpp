#include "plot/tick_layout.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plot/text_metrics.h"

namespace strata::plot {
namespace {

void expect_values(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-9 * std::max(1.0, std::abs(expected[i]))) << i;
    }
}

// Track widths in points: three tracks of 2.37 in, four of 1.7475 in, six of 1.154167 in.
constexpr double kThree = 2.37 * 72, kFour = 1.7475 * 72, kSix = 1.154167 * 72;
const Font kLabel{6.0, false};

TEST(LegibleTicks, LabelsThatFitKeepTheDensestAutomaticChoice) {
    // As an axis with 6 pt labels chooses them: nine intervals over 2.37 in.
    const AxisStyle automatic;
    expect_values(legible_ticks(automatic, AxisScale::Linear, 0, 200, {kThree, kLabel, 0}).major,
                  linear_ticks(0, 200, 9));
    const AxisTicks gr = legible_ticks(automatic, AxisScale::Linear, 20, 140, {kThree, kLabel, 0});
    expect_values(gr.major, {20, 40, 60, 80, 100, 120, 140});
    EXPECT_EQ(gr.major_labels,
              (std::vector<std::string>{"20", "40", "60", "80", "100", "120", "140"}));
    EXPECT_TRUE(gr.minor.empty());
    // Decades on a wide logarithmic axis, their multiples as minor ticks.
    const AxisTicks log = legible_ticks(automatic, AxisScale::Log, 0.03, 30, {kFour, kLabel, 0});
    expect_values(log.major, {0.1, 1, 10});
    EXPECT_EQ(log.minor.size(), 25u);  // 0.03..0.09, 0.2..0.9, 2..9, 20, 30
    // Less than two decades on a wide axis: every multiple.
    expect_values(legible_ticks(automatic, AxisScale::Log, 2.7, 20, {529.2, kLabel, 0}).major,
                  {3, 4, 5, 6, 7, 8, 9, 10, 20});
}

TEST(LegibleTicks, CrowdedLabelsThinOutUntilTheyKeepApart) {
    const AxisStyle automatic;
    // 9 and 10 would touch on a narrow logarithmic axis, upright or turned: 1, 2 and 5 times the
    // powers of ten remain, the others become minor ticks.
    for (const auto& [length, rotation] : {std::pair{kFour, 0.0}, std::pair{kSix, 45.0}}) {
        const AxisTicks ticks =
            legible_ticks(automatic, AxisScale::Log, 2.7, 20, {length, kLabel, rotation});
        expect_values(ticks.major, {5, 10, 20});
        expect_values(ticks.minor, {3, 4, 6, 7, 8, 9});
    }
    // Labels such as "1234.25" do not fit every quarter across 2.37 in: every half does.
    expect_values(
        legible_ticks(automatic, AxisScale::Linear, 1234, 1236, {kThree, kLabel, 0}).major,
        {1234, 1234.5, 1235, 1235.5, 1236});
    // Twelve decades across a narrow turned axis: every third one is labelled.
    expect_values(legible_ticks(automatic, AxisScale::Log, 1e-4, 1e7, {kSix, kLabel, 45}).major,
                  {1e-4, 0.1, 100, 1e5});
}

TEST(LegibleTicks, FixedPositionsAreKept) {
    AxisStyle res;
    res.major.positions = std::vector<double>{0.2, 2, 20, 200, 2000};
    res.major.labels = std::vector<std::string>{"0.2", "2", "20", "200", "2000"};
    const AxisTicks ticks = legible_ticks(res, AxisScale::Log, 0.2, 2000, {kSix, kLabel, 45});
    expect_values(ticks.major, {0.2, 2, 20, 200, 2000});
    EXPECT_EQ(ticks.major_labels, *res.major.labels);
    EXPECT_EQ(ticks.minor.size(), 32u);  // 0.3..0.9, 1, 3..9, 10, 30..90, 100, 300..900, 1000
}

TEST(LogMultiples, ChosenMantissasOfThePowersOfTenInside) {
    expect_values(log_multiples(2.7, 20, {1, 2, 5}), {5, 10, 20});
    expect_values(log_multiples(20, 0.03, {1}), {0.1, 1, 10});
    EXPECT_EQ(log_multiples(0.1, 0.3, {1, 2, 3})[2], 0.3);  // the double read from "3e-1"
    EXPECT_TRUE(log_multiples(0, 10, {1}).empty());
    EXPECT_TRUE(log_multiples(1, NAN, {1}).empty());
}

TEST(AutoBins, OneIntervalPerThreeLabelHeightsFromOneToNine) {
    EXPECT_EQ(auto_bins(170.64, 6, 3), 9);
    EXPECT_EQ(auto_bins(125.82, 6, 3), 6);
    EXPECT_EQ(auto_bins(170.64, 10, 3), 5);
    EXPECT_EQ(auto_bins(10, 6, 3), 1);
    EXPECT_EQ(auto_bins(1000, 0, 3), 9);
}

}  // namespace
}  // namespace strata::plot
