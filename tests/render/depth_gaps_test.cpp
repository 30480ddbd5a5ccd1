// Where curves are broken: the usual step of a depth index and the gaps wider than five of it,
// and the data window that carries them to a panel.

#include "render/depth_gaps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "render/data_window.h"

namespace strata {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

TEST(DepthGaps, AGapIsAStepOfMoreThanFiveUsualStepsEitherWayRound) {
    struct Case {
        const char* what;
        std::vector<double> depth;
        double step;
        std::vector<std::size_t> gaps;
    };
    const std::vector<Case> cases = {
        {"regular steps", {10, 10.5, 11, 11.5, 12}, 2.5, {}},
        {"20 ft missing", {10, 10.5, 11, 31, 31.5, 32}, 2.5, {2}},
        {"exactly five steps is no gap", {10, 10.5, 11, 13.5, 14}, 2.5, {}},
        {"a decreasing index", {32, 31.5, 31, 11, 10.5}, 2.5, {2}},
        {"repeated stations leave the usual step alone", {10, 10, 10, 10, 10.5, 11, 14}, 2.5, {5}},
        {"a missing depth is no gap", {10, 10.5, NaN, 40, 40.5, 41}, 2.5, {}},
        {"one station", {10}, INF, {}},
        {"no two depths apart", {10, 10, NaN}, INF, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(gap_step(c.depth), c.step);
        if (c.depth.size() > 1) {
            EXPECT_EQ(gaps_between(c.depth, 0, c.depth.size() - 1, gap_step(c.depth)), c.gaps);
        }
    }
}

TEST(DepthGaps, AWindowCarriesItsGapsAndBreaksWhatIsDrawnThroughIt) {
    const std::vector<double> depth = {10, 10.5, 11, 31, 31.5, 32, 32.5};
    const auto window = data_window(depth, 10.6, 31.2, true, gap_step(depth));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->first, 1u);
    EXPECT_EQ(window->last, 4u);
    EXPECT_EQ(window->gaps, std::vector<std::size_t>{2});
    const std::vector<double> samples = {1, 2, 3, 4, 5};  // one short of the index
    const std::vector<double> drawn = window_values(samples, *window);
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[0], 2);
    EXPECT_EQ(drawn[1], 3);
    EXPECT_TRUE(std::isnan(drawn[2]));
    EXPECT_EQ(drawn[3], 4);
    EXPECT_EQ(drawn[4], 5);
    // Without a gap step nothing is broken: the windows of a regular log are as they were.
    EXPECT_TRUE(data_window(depth, 10.6, 31.2, true)->gaps.empty());
    const auto plain = data_window(depth, 31.5, 32.5);
    const std::vector<double> tail = window_values(samples, *plain);
    ASSERT_EQ(tail.size(), 4u);  // stations 3 to 6
    EXPECT_EQ(tail[0], 4);
    EXPECT_EQ(tail[1], 5);
    EXPECT_TRUE(std::isnan(tail[2]) && std::isnan(tail[3])) << "past the end of a short curve";
}

TEST(DepthGaps, InALogDrawnInTvdTheGapsAreJudgedOnTheMeasuredDepths) {
    // Along a nearly level stretch 20 ft of missing hole in MD drops only 0.2 ft in TVD.
    const std::vector<double> md = {1000, 1000.5, 1001, 1021, 1021.5, 1022};
    const std::vector<double> tvd = {500, 500.005, 500.01, 500.21, 500.215, 500.22};
    const double step = gap_step(md);
    const auto in_tvd = data_window(tvd, 499.0, 501.0, true, step, md);
    ASSERT_TRUE(in_tvd);
    EXPECT_EQ(in_tvd->gaps, std::vector<std::size_t>{2});
    // Judged on the drawn TVD the hole would be joined across the missing stretch.
    EXPECT_TRUE(data_window(tvd, 499.0, 501.0, true, step)->gaps.empty());
}

}  // namespace
}  // namespace strata
