// Lithology intervals drawn from a curve: codes that hold from station to station and change half
// way between two, cutoffs crossed where the curve as drawn crosses them, and gaps where the
// curve is missing; and the words that name a lithology.

#include "config/lithology_intervals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/lithology_keys.h"

namespace strata {
namespace {

using Intervals = std::vector<LithologyInterval>;
const double NaN = std::nan("");

const std::vector<LithologyCode> CODES{{1, "sandstone"}, {2, "shale"}};
const std::vector<LithologyCutoff> GR_CUTOFFS{{75.0, "sandstone"}, {std::nullopt, "shale"}};

TEST(LithologyFromCodes, EachCodeHoldsUntilHalfWayToTheNextStationOfAnotherCode) {
    struct Case {
        const char* what;
        std::vector<double> depth;
        std::vector<double> codes;
        Intervals expected;
    };
    const Case cases[] = {
        {"two codes meet half way",
         {100, 101, 102, 103},
         {1, 1, 2, 2},
         {{100, 101.5, "sandstone", {}}, {101.5, 103, "shale", {}}}},
        {"a missing value leaves a gap from the last station holding a code",
         {100, 101, 102, 103, 104},
         {1, 1, NaN, 2, 2},
         {{100, 101, "sandstone", {}}, {103, 104, "shale", {}}}},
        {"a code not in the table is a gap up to half way",
         {100, 101, 102, 103},
         {1, 7, 7, 1},
         {{100, 100.5, "sandstone", {}}, {102.5, 103, "sandstone", {}}}},
        {"a depth index running upward gives the same intervals, top above base",
         {103, 102, 101, 100},
         {2, 2, 1, 1},
         {{100, 101.5, "sandstone", {}}, {101.5, 103, "shale", {}}}},
        {"a lone station between missing values holds no thickness",
         {100, 101, 102},
         {NaN, 1, NaN},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(intervals_from_codes(c.depth, c.codes, CODES), c.expected);
    }
}

TEST(LithologyFromCutoffs, BoundariesLieWhereTheCurveAsDrawnCrossesEachCutoff) {
    const std::vector<LithologyCutoff> three{
        {50.0, "sandstone"}, {100.0, "shaly_sandstone"}, {std::nullopt, "shale"}};
    struct Case {
        const char* what;
        std::vector<double> depth;
        std::vector<double> gr;
        std::vector<LithologyCutoff> cutoffs;
        Intervals expected;
    };
    const Case cases[] = {
        {"a crossing between stations is interpolated linearly",
         {100, 102, 104},
         {60, 80, 90},
         GR_CUTOFFS,
         {{100, 101.5, "sandstone", {}}, {101.5, 104, "shale", {}}}},
        {"a value on the cutoff belongs above it",
         {100, 101, 102},
         {60, 75, 75},
         GR_CUTOFFS,
         {{100, 101, "sandstone", {}}, {101, 102, "shale", {}}}},
        {"one step across two cutoffs gives the middle rock its thin share",
         {100, 110},
         {0, 200},
         three,
         {{100, 102.5, "sandstone", {}},
          {102.5, 105, "shaly_sandstone", {}},
          {105, 110, "shale", {}}}},
        {"falling values cross in the order they meet the cutoffs",
         {100, 110},
         {200, 0},
         three,
         {{100, 105, "shale", {}},
          {105, 107.5, "shaly_sandstone", {}},
          {107.5, 110, "sandstone", {}}}},
        {"missing values leave a gap",
         {100, 101, 102, 103, 104},
         {50, 60, NaN, 90, 95},
         GR_CUTOFFS,
         {{100, 101, "sandstone", {}}, {103, 104, "shale", {}}}},
        {"values above the last cutoff with a limit are no rock",
         {100, 102},
         {50, 100},
         {{75.0, "sandstone"}},
         {{100, 101, "sandstone", {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(intervals_from_cutoffs(c.depth, c.gr, c.cutoffs), c.expected);
    }
}

TEST(LithologyIntervals, AreCutToTheDepthsAsked) {
    const Intervals intervals{
        {100, 110, "sandstone", "a"}, {110, 120, "shale", {}}, {130, 140, "coal", {}}};
    EXPECT_EQ(intervals_within(intervals, 105, 125),
              (Intervals{{105, 110, "sandstone", "a"}, {110, 120, "shale", {}}}));
    EXPECT_TRUE(intervals_within(intervals, 121, 129).empty());
}

TEST(LithologyKeys, NameARockByItsKeyFgdcNumberOrACommonSpelling) {
    struct Case {
        const char* text;
        std::optional<std::string> key;
    };
    const Case cases[] = {
        {"sandstone", "sandstone"},
        {"607", "sandstone"},
        {"SST", "sandstone"},
        {"Sand", "sandstone"},
        {"shaly sand", "shaly_sandstone"},
        {"Shaly_Sandstone", "shaly_sandstone"},
        {"620", "shale"},
        {"lime", "limestone"},
        {"LS", "limestone"},
        {"627", "limestone"},
        {"dolostone", "dolomite"},
        {"642", "dolomite"},
        {"basement", "igneous"},
        {"salt", "halite"},
        {"granite sand", std::nullopt},
        {"", std::nullopt},
        {"999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(lithology_key(c.text), c.key);
    }
    ASSERT_EQ(lithology_keys().size(), 17u);
    for (const std::string_view key : lithology_keys()) {
        EXPECT_EQ(lithology_key(key), std::string(key));  // every key names itself
    }
    EXPECT_EQ(lithology_name("shaly_sandstone"), "Shaly sandstone");
}

}  // namespace
}  // namespace strata
