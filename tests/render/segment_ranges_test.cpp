#include "config/vertical_scales.h"
#include "render/segment_ranges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/number_format.h"
#include "render/plot_geometry.h"

namespace strata {
namespace {

// CSS counts 96 pixels to the inch, so a segment of 5 in reads "480.00000000px".
std::string height_px(const SegmentRange& segment) {
    return format_fixed(segment.height_in * 96.0, 8) + "px";
}

struct Expected {
    double start, end, height_in;
};

struct DivisionCase {
    const char* name;
    double start, end, inches_per_unit, segment_inches;
    std::vector<Expected> segments;
};

TEST(SegmentRanges, DivideTheIntervalIntoFullSegmentsAndAShorterLastOne) {
    // At 0.05 in per foot an 8 in segment holds 8 / 0.05 = 160 ft. From 1000 to 1330 that gives
    // two full segments and 10 ft left over, 0.5 in high.
    const std::vector<DivisionCase> cases = {
        {"three segments at 5 in / 100 ft",
         1000,
         1330,
         0.05,
         8.0,
         {{1000, 1160, 8.0}, {1160, 1320, 8.0}, {1320, 1330, 0.5}}},
        {"an interval shorter than one segment", 1000, 1100, 0.05, 8.0, {{1000, 1100, 5.0}}},
        {"a whole number of segments leaves no empty one",
         1000,
         1320,
         0.05,
         8.0,
         {{1000, 1160, 8.0}, {1160, 1320, 8.0}}},
        {"half-inch segments at 20 in / 100 ft", 0, 5, 0.2, 0.5, {{0, 2.5, 0.5}, {2.5, 5, 0.5}}},
    };
    for (const DivisionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto segments = segment_ranges(c.start, c.end, c.inches_per_unit, c.segment_inches);
        ASSERT_EQ(segments.size(), c.segments.size());
        for (std::size_t k = 0; k < segments.size(); ++k) {
            EXPECT_EQ(segments[k].number, static_cast<int>(k));
            EXPECT_DOUBLE_EQ(segments[k].segment_start, c.segments[k].start);
            EXPECT_DOUBLE_EQ(segments[k].segment_end, c.segments[k].end);
            EXPECT_NEAR(segments[k].height_in, c.segments[k].height_in, 1e-12);
            // The flag must be set on the final segment alone, which for a single segment is also
            // the first.
            EXPECT_EQ(segments[k].last, k + 1 == segments.size());
        }
    }
}

TEST(SegmentRanges, HeightsReadAsTheCssPixelsOfThePage) {
    const auto single = segment_ranges(1000, 1100, 0.05, 8.0);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(height_px(single[0]), "480.00000000px");

    const auto two = segment_ranges(1000, 1320, 0.05, 8.0);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(height_px(two[0]), "768.00000000px");
    EXPECT_EQ(height_px(two[1]), "768.00000000px");
}

TEST(SegmentRanges, AVanishingLastSegmentIsNeitherDrawnNorCounted) {
    // At 1:200 one 8-inch segment spans 40.64 m; the quotient of 40.64 m by it computes to just
    // above 1, whose ceiling would add a last segment of (almost) no height.
    const double inches_per_unit = METERS_TO_INCHES / 200;
    const double depth_per_segment = 8.0 / inches_per_unit;
    // Confirms that the quotient really rounds to above 1 on this platform; otherwise the checks
    // below would pass without testing anything.
    ASSERT_GT((1040.64 - 1000.0) / depth_per_segment, 1.0) << "the case no longer shows the fault";

    const auto segments = segment_ranges(1000.0, 1040.64, inches_per_unit, 8.0);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].segment_start, 1000.0);
    // The segment ends at the interval's own end, not at start plus 40.64 as computed, which could
    // differ in the last digit.
    EXPECT_EQ(segments[0].segment_end, 1040.64);
    EXPECT_NEAR(segments[0].height_in, 8.0, 1e-9);
}

TEST(SegmentRanges, NoSegmentOfTheColumnVanishesAndTheyJoinExactly) {
    // Many metric intervals near whole numbers of segments: every segment has a visible height,
    // each one starts exactly where the previous one ends, and the last ends at the interval's end.
    for (const int ratio : {1000, 500, 200, 100, 50}) {
        const double inches_per_unit = METERS_TO_INCHES / ratio;
        for (int whole = 1; whole <= 40; ++whole) {
            // The end is itself a rounded result and may fall slightly to either side of the exact
            // multiple, so the checks below accept one segment more than the whole number.
            const double end = 1000.0 + whole * (8.0 / inches_per_unit);
            const auto segments = segment_ranges(1000.0, end, inches_per_unit, 8.0);
            ASSERT_FALSE(segments.empty());
            EXPECT_GE(segments.size(), static_cast<std::size_t>(whole));
            EXPECT_LE(segments.size(), static_cast<std::size_t>(whole + 1));
            for (std::size_t k = 0; k < segments.size(); ++k) {
                EXPECT_GT(segments[k].height_in, 1e-6) << "1:" << ratio << " x" << whole;
                if (k > 0) {
                    // Exact equality on purpose: even a tiny difference would mean a gap or an
                    // overlap between two segments.
                    EXPECT_EQ(segments[k].segment_start, segments[k - 1].segment_end);
                }
            }
            EXPECT_EQ(segments.back().segment_end, end);
        }
    }
}

TEST(SegmentRanges, BoundsComeFromTheStartNotFromAddingUp) {
    // 500 segments of 40 ft: the bound of segment k is start + k x 40 exactly.
    const auto segments = segment_ranges(0.0, 20000.0, 0.2, 8.0);
    ASSERT_EQ(segments.size(), 500u);
    for (const SegmentRange& segment : segments) {
        EXPECT_EQ(segment.segment_start, segment.number * 40.0);
        EXPECT_EQ(segment.segment_end, (segment.number + 1) * 40.0);
    }
}

// The drawn height is only 1e-7 x 0.05 = 5e-9 in, which elsewhere would count as vanishing. As the
// sole segment it has to stay, or the result would be empty.
TEST(SegmentRanges, AnIntervalFarBelowOneSegmentStillGivesOneSegment) {
    const auto segments = segment_ranges(1000.0, 1000.0 + 1e-7, 0.05, 8.0);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].segment_end, 1000.0 + 1e-7);
}

}  // namespace
}  // namespace strata
