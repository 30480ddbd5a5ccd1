// The division of the effective interval into printed pages.

#include "config/vertical_scales.h"
#include "config/sheet.h"
#include "render/page_ranges.h"

#include <gtest/gtest.h>

#include "render/plot_geometry.h"

namespace strata {
namespace {

const Sheet LETTER = paper_sheet(Paper{});

// Checks how an interval is cut into pages against ends worked out by hand. The first page holds
// 9.25 in of log and a later one 10.5 in, so the depth a full page covers is that length divided
// by the inches per unit; the last page stops at the interval's end. The final case draws pages
// one at a time from page_range_sequence, the others take the whole list from all_page_ranges.
std::vector<double> ends_of(const std::vector<PageRange>& pages) {
    std::vector<double> ends;
    for (const PageRange& page : pages) ends.push_back(page.page_end);
    return ends;
}

TEST(PageRanges, ThreePagesAt5InchesFrom1000To1500) {
    // 9.25 / 0.05 = 185 ft ends page 0 at 1185, 10.5 / 0.05 = 210 ft ends page 1 at 1395, and the
    // 105 ft left over go on page 2.
    const std::vector<PageRange> pages = all_page_ranges(1000, 1500, 0.05);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].page, 0);
    EXPECT_EQ(pages[0].page_start, 1000);
    EXPECT_EQ(pages[0].page_end, 1185);
    EXPECT_EQ(pages[0].top_margin, 1.5);
    EXPECT_EQ(pages[1].page, 1);
    EXPECT_EQ(pages[1].page_start, 1185);
    EXPECT_EQ(pages[1].page_end, 1395);
    EXPECT_EQ(pages[1].top_margin, 0.25);
    EXPECT_EQ(pages[2].page, 2);
    EXPECT_EQ(pages[2].page_start, 1395);
    EXPECT_EQ(pages[2].page_end, 1500);
    EXPECT_EQ(pages[2].top_margin, 0.25);
}

TEST(PageRanges, CapacitiesOfEveryScale) {
    struct Case {
        double inches_per_unit;
        double first, later;
    };
    const Case cases[] = {
        {0.01, 925, 1050},
        {0.02, 462.5, 525},
        {0.05, 185, 210},
        {0.1, 92.5, 105},
        {0.2, 46.25, 52.5},
        {METERS_TO_INCHES / 1000, 234.95, 266.7},
        {METERS_TO_INCHES / 500, 117.475, 133.35},
        {METERS_TO_INCHES / 200, 46.99, 53.34},
        {METERS_TO_INCHES / 100, 23.495, 26.67},
        {METERS_TO_INCHES / 50, 11.7475, 13.335},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // Even at the coarsest scale the first two pages use only 925 + 1050 = 1975 of the 10000
        // units, so both are full and their lengths show the capacities.
        const std::vector<PageRange> pages = all_page_ranges(0, 10000, c.inches_per_unit);
        ASSERT_GE(pages.size(), 3u);
        EXPECT_NEAR(pages[0].page_end - pages[0].page_start, c.first, 1e-9);
        EXPECT_NEAR(pages[1].page_end - pages[1].page_start, c.later, 1e-9);
    }
}

TEST(PageRanges, MetricExampleFrom2000To2100) {
    // At 1:200 two pages can hold 46.99 + 53.34 = 100.33 m, just over the 100 m asked for, so the
    // second page stops at 2100 and not at its capacity.
    const std::vector<PageRange> pages = all_page_ranges(2000, 2100, METERS_TO_INCHES / 200);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NEAR(pages[0].page_end, 2046.99, 1e-9);
    EXPECT_EQ(pages[1].page_start, pages[0].page_end);
    EXPECT_EQ(pages[1].page_end, 2100);
}

TEST(PageRanges, ShortIntervalGivesOneUnstretchedFirstPage) {
    const std::vector<PageRange> pages = all_page_ranges(1000, 1100, 0.05);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].page_start, 1000);
    EXPECT_EQ(pages[0].page_end, 1100);
    EXPECT_EQ(pages[0].top_margin, LETTER.first_top_in);
}

TEST(PageRanges, TheToleranceDecidesWhetherARemainderMakesAPage) {
    EXPECT_EQ(ends_of(all_page_ranges(1000, 1185, 0.05)), std::vector<double>{1185});
    // A remainder of 5e-9 past the full page is dropped and the end stays exactly 1185, while 2e-8
    // earns a second page. By the same limit an interval of 1e-8 has no page at all.
    EXPECT_EQ(ends_of(all_page_ranges(1000, 1185 + 5e-9, 0.05)), std::vector<double>{1185});
    EXPECT_EQ(ends_of(all_page_ranges(1000, 1185 + 2e-8, 0.05)),
              (std::vector<double>{1185, 1185 + 2e-8}));
    EXPECT_TRUE(all_page_ranges(1000, 1000 + 1e-8, 0.05).empty());
    EXPECT_TRUE(all_page_ranges(1000, 1000 + 5e-9, 0.05).empty());
}

TEST(PageRanges, FivePagesFromZeroTo1000) {
    const std::vector<PageRange> pages = all_page_ranges(0, 1000, 0.05);
    EXPECT_EQ(ends_of(pages), (std::vector<double>{185, 395, 605, 815, 1000}));
    for (std::size_t k = 0; k < pages.size(); ++k) {
        EXPECT_EQ(pages[k].page, static_cast<int>(k));
        EXPECT_EQ(pages[k].top_margin, k == 0 ? 1.5 : 0.25);
        if (k > 0) {
            EXPECT_EQ(pages[k].page_start, pages[k - 1].page_end);
        }
    }
}

TEST(PageRanges, NoDriftOverALongLog) {
    // 20,000 ft at 20 in / 100 ft from an awkward start: every end is computed from the start.
    for (const double ipu : {0.2, METERS_TO_INCHES / 50}) {
        const double start = 1234.56789;
        const double end = start + 20000;
        const std::vector<PageRange> pages = all_page_ranges(start, end, ipu);
        // The exact comparison below needs the same operations in the same order: multiplying by
        // 1.0 / ipu can differ in the last bit from dividing by ipu, and a running sum of page
        // lengths would gather rounding error.
        const double first = 9.25 * (1.0 / ipu);
        const double later = 10.5 * (1.0 / ipu);
        ASSERT_GT(pages.size(), 300u);
        for (std::size_t k = 0; k + 1 < pages.size(); ++k) {
            const double expected =
                k == 0 ? start + first : (start + first) + (static_cast<double>(k) * later);
            ASSERT_EQ(pages[k].page_end, expected) << k;
            ASSERT_EQ(pages[k + 1].page_start, pages[k].page_end);
        }
        EXPECT_EQ(pages.back().page_end, end);
    }
}

TEST(PageRanges, ProducesPagesOnDemand) {
    PageRangeSequence sequence =
        page_range_sequence(0, 1e9, 0.2);  // millions of pages, none made ahead
    const std::optional<PageRange> first = sequence.next();
    const std::optional<PageRange> second = sequence.next();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->page_end, 46.25);
    EXPECT_EQ(second->page_end, 46.25 + 52.5);
    PageRangeSequence short_one = page_range_sequence(0, 10, 0.2);
    EXPECT_TRUE(short_one.next());
    EXPECT_FALSE(short_one.next());
    EXPECT_FALSE(short_one.next());
}

}  // namespace
}  // namespace strata
