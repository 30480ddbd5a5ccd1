/*
 * Cuts a depth interval into printed pages by turning inches of paper into depth at the vertical
 * scale. The constructor fixes how much depth the first and the later pages hold. Each call of
 * next() then advances the position and page counter that the sequence keeps, and all_page_ranges
 * drains a fresh sequence into a vector.
 */
#include "render/page_ranges.h"

#include <algorithm>

namespace strata {

namespace {
// The stopping tolerance of the page division, in depth units (depth ticks use 1e-9).
constexpr double PAGE_TOLERANCE = 1e-8;
}  // namespace

PageRangeSequence::PageRangeSequence(double start, double end, double inches_per_depth_unit,
                                     double first_plot_top)
    : start_(start), end_(end), position_(start), first_plot_top_(first_plot_top) {
    const double depth_per_inch = 1.0 / inches_per_depth_unit;
    // At 0.05 in per depth unit an inch holds 20 units, so with the plot top at 1.5 in the first
    // page takes 9.25 * 20 = 185 units and a later one 210.
    first_capacity_ = (PAGE_HEIGHT - first_plot_top - PLOT_BOTTOM) * depth_per_inch;
    later_capacity_ = OTHER_PAGE_LOG_INCHES * depth_per_inch;
}

std::optional<PageRange> PageRangeSequence::next() {
    // The negated comparison also ends the sequence when a bound is NaN. An interval with start at
    // or past end gives no page.
    if (!(position_ < end_ - PAGE_TOLERANCE)) {
        return std::nullopt;
    }
    // Grouped as (start + first) + k * later, never accumulated from the previous end.
    const double boundary = page_ == 0 ? start_ + first_capacity_
                                       : (start_ + first_capacity_) + page_ * later_capacity_;
    const PageRange range{page_, position_, std::min(end_, boundary),
                          page_ == 0 ? first_plot_top_ : OTHER_PLOT_TOP};
    // The clipped end is kept, so once a page reaches end_ every further call returns nothing.
    position_ = range.page_end;
    ++page_;
    return range;
}

PageRangeSequence page_range_sequence(double start, double end, double inches_per_depth_unit,
                                      double first_plot_top) {
    return PageRangeSequence(start, end, inches_per_depth_unit, first_plot_top);
}

std::vector<PageRange> all_page_ranges(double start, double end, double inches_per_depth_unit,
                                       double first_plot_top) {
    std::vector<PageRange> pages;
    PageRangeSequence sequence =
        page_range_sequence(start, end, inches_per_depth_unit, first_plot_top);
    while (std::optional<PageRange> page = sequence.next()) {
        pages.push_back(*page);
    }
    return pages;
}

}  // namespace strata
