// The polygons of a shading between two sides of a track: where `from` lies left of `to`, ending
// exactly on the sides' intersection between stations and never across a station without a value.

#include "render/curve_fill.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace strata {
namespace {

// Stands for a missing value in any of the three input lists.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
using Polygon = std::vector<plot::AreaPoint>;

// The lists `from`, `to` and `depth` run in parallel, one entry per station.
struct FillCase {
    std::string name;
    std::vector<double> from;
    std::vector<double> to;
    std::vector<double> depth;
    // Corners in drawing order: down the `from` side, then back up the `to` side.
    std::vector<Polygon> expected;
};

// A crossing is found by linear interpolation of the gap between the sides. When the gap goes from
// -0.4 at depth 10 to 0.1 at depth 11, it is zero after 0.4 / 0.5 = 0.8 of the way, so the polygon
// starts at 10.8. The crossing is a single corner shared by both sides, not one for each.
TEST(CurveFill, ShadesWhereFromLiesLeftOfToAndEndsOnTheCrossing) {
    const std::vector<FillCase> cases = {
        {"from left of to everywhere: one polygon down the from side, back up the to side",
         {0.1, 0.2, 0.3},
         {0.5, 0.6, 0.7},
         {10, 11, 12},
         {{{0.1, 10}, {0.2, 11}, {0.3, 12}, {0.7, 12}, {0.6, 11}, {0.5, 10}}}},
        {"from right of to everywhere: nothing", {0.6, 0.7}, {0.5, 0.5}, {10, 11}, {}},
        {"the sides cross a fifth of the way between stations: the polygon ends there",
         {0.2, 0.4, 0.9},
         {0.5, 0.5, 0.5},
         {10, 11, 12},
         // 0.5 - 0.4 = 0.1 before, 0.5 - 0.9 = -0.4 after: a fifth of the way.
         {{{0.2, 10}, {0.4, 11}, {0.5, 11.2}, {0.5, 11}, {0.5, 10}}}},
        {"the sides cross the other way: the polygon starts on the crossing",
         {0.9, 0.4, 0.2},
         {0.5, 0.5, 0.5},
         {10, 11, 12},
         {{{0.5, 10.8}, {0.4, 11}, {0.2, 12}, {0.5, 12}, {0.5, 11}}}},
        {"two sloping sides cross half way: the intersection of both lines",
         {0.2, 0.6},
         {0.6, 0.2},
         {100, 102},
         {{{0.2, 100}, {0.4, 101}, {0.6, 100}}}},
        {"sides touching at a station end one polygon and start the next there",
         {0.2, 0.5, 0.2},
         {0.5, 0.5, 0.5},
         {10, 11, 12},
         {{{0.2, 10}, {0.5, 11}, {0.5, 10}}, {{0.5, 11}, {0.2, 12}, {0.5, 12}}}},
        {"a station without a value on either side ends the shading and starts it again after",
         {0.1, 0.1, NaN, 0.1, 0.1, 0.1, 0.1},
         {0.5, 0.5, 0.5, 0.5, 0.5, NaN, 0.5},
         {10, 11, 12, 13, 14, 15, 16},
         {{{0.1, 10}, {0.1, 11}, {0.5, 11}, {0.5, 10}},
          {{0.1, 13}, {0.1, 14}, {0.5, 14}, {0.5, 13}}}},
        {"a lone station between gaps shades nothing",
         {0.1, NaN, 0.1, NaN},
         {0.5, 0.5, 0.5, 0.5},
         {10, 11, 12, 13},
         {}},
        {"a station without a depth is a gap too",
         {0.1, 0.1, 0.1, 0.1},
         {0.5, 0.5, 0.5, 0.5},
         {10, NaN, 12, 13},
         {{{0.1, 12}, {0.1, 13}, {0.5, 13}, {0.5, 12}}}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Polygon> polygons = fill_polygons(c.from, c.to, c.depth);
        // The counts are asserted before indexing, because the loops below read both lists with
        // the same index. A mismatch leaves the whole test, so later cases do not run.
        ASSERT_EQ(polygons.size(), c.expected.size());
        for (std::size_t p = 0; p < polygons.size(); ++p) {
            ASSERT_EQ(polygons[p].size(), c.expected[p].size()) << "polygon " << p;
            for (std::size_t k = 0; k < polygons[p].size(); ++k) {
                // Corners are compared index by index, so the same outline started at another
                // corner or walked the other way would fail. The tolerance only absorbs the
                // rounding of interpolated crossings.
                EXPECT_NEAR(polygons[p][k].x, c.expected[p][k].x, 1e-12) << p << ", corner " << k;
                EXPECT_NEAR(polygons[p][k].y, c.expected[p][k].y, 1e-12) << p << ", corner " << k;
            }
        }
    }
}

}  // namespace
}  // namespace strata
