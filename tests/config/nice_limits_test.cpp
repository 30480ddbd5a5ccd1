// Automatic limits rounded outward to numbers a reader can use, the extremes always inside.
#include "config/nice_limits.h"

#include <gtest/gtest.h>

#include <ostream>

namespace strata {
namespace {

struct NiceCase {
    double low;
    double high;
    HorizontalScale scale;
    CurveLimits expected;
};

void PrintTo(const NiceCase& c, std::ostream* os) {
    *os << c.low << ".." << c.high << (c.scale == HorizontalScale::Log ? " log" : " linear");
}

class NiceLimits : public ::testing::TestWithParam<NiceCase> {};

TEST_P(NiceLimits, RoundOutwardToRoundNumbersAndKeepTheExtremesInside) {
    const NiceCase& c = GetParam();
    const CurveLimits limits = nice_limits(c.low, c.high, c.scale);
    EXPECT_DOUBLE_EQ(limits.left, c.expected.left);
    EXPECT_DOUBLE_EQ(limits.right, c.expected.right);
    EXPECT_LE(limits.left, c.low);
    EXPECT_GE(limits.right, c.high);
}

INSTANTIATE_TEST_SUITE_P(Extremes, NiceLimits,
                         ::testing::Values(
                             // Linear: steps of 1, 2 or 5 x 10^k, at most ten across the track.
                             NiceCase{47.3, 148.2, HorizontalScale::Linear, {40, 160}},
                             NiceCase{0.1337, 0.987, HorizontalScale::Linear, {0.1, 1.0}},
                             NiceCase{-87.5, 12.25, HorizontalScale::Linear, {-90, 20}},
                             NiceCase{1.93, 2.87, HorizontalScale::Linear, {1.9, 2.9}},
                             // An extreme on a round number stays on the edge, inside the track.
                             NiceCase{0.0, 150.0, HorizontalScale::Linear, {0, 160}},
                             NiceCase{0.0, 100.0, HorizontalScale::Linear, {0, 100}},
                             // A constant curve is set apart by 10 %, by 1 at zero.
                             NiceCase{2.5, 2.5, HorizontalScale::Linear, {2.35, 2.65}},
                             NiceCase{0.0, 0.0, HorizontalScale::Linear, {-0.5, 0.5}},
                             // Log: each end to 1, 2 or 5 x 10^k; RD 0.1..1258 reads 0.1..2000.
                             NiceCase{0.1, 1258.0, HorizontalScale::Log, {0.1, 2000}},
                             NiceCase{0.13, 5000.0, HorizontalScale::Log, {0.1, 5000}},
                             NiceCase{3.7, 41.0, HorizontalScale::Log, {2, 50}},
                             NiceCase{7.0, 7.0, HorizontalScale::Log, {5, 10}}));

}  // namespace
}  // namespace strata
