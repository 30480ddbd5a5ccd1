#include "render/page_ranges.h"

#include <algorithm>

namespace strata {

namespace {
// The stopping tolerance of the page division, in depth units (depth ticks use 1e-9).
constexpr double PAGE_TOLERANCE = 1e-8;
}  // namespace

PageRangeSequence::PageRangeSequence(const Sheet& sheet, double start, double end,
                                     double inches_per_depth_unit,
                                     std::optional<double> first_plot_top,
                                     std::optional<double> later_plot_top)
    : start_(start),
      end_(end),
      position_(start),
      first_plot_top_(first_plot_top.value_or(sheet.first_top_in)),
      later_plot_top_(later_plot_top.value_or(sheet.later_top_in)) {
    const double depth_per_inch = 1.0 / inches_per_depth_unit;
    first_capacity_ = (sheet.height_in - first_plot_top_ - sheet.bottom_in) * depth_per_inch;
    later_capacity_ = (sheet.height_in - later_plot_top_ - sheet.bottom_in) * depth_per_inch;
}

std::optional<PageRange> PageRangeSequence::next() {
    if (!(position_ < end_ - PAGE_TOLERANCE)) {
        return std::nullopt;
    }
    // Grouped as (start + first) + k * later, never accumulated from the previous end.
    const double boundary = page_ == 0 ? start_ + first_capacity_
                                       : (start_ + first_capacity_) + page_ * later_capacity_;
    const PageRange range{page_, position_, std::min(end_, boundary),
                          page_ == 0 ? first_plot_top_ : later_plot_top_};
    position_ = range.page_end;
    ++page_;
    return range;
}

PageRangeSequence page_range_sequence(const Sheet& sheet, double start, double end,
                                      double inches_per_depth_unit,
                                      std::optional<double> first_plot_top,
                                      std::optional<double> later_plot_top) {
    return {sheet, start, end, inches_per_depth_unit, first_plot_top, later_plot_top};
}

std::vector<PageRange> all_page_ranges(const Sheet& sheet, double start, double end,
                                       double inches_per_depth_unit,
                                       std::optional<double> first_plot_top,
                                       std::optional<double> later_plot_top) {
    std::vector<PageRange> pages;
    PageRangeSequence sequence = page_range_sequence(sheet, start, end, inches_per_depth_unit,
                                                     first_plot_top, later_plot_top);
    while (std::optional<PageRange> page = sequence.next()) {
        pages.push_back(*page);
    }
    return pages;
}

PageRangeSequence page_range_sequence(double start, double end, double inches_per_depth_unit,
                                      std::optional<double> first_plot_top) {
    return page_range_sequence(paper_sheet(Paper{}), start, end, inches_per_depth_unit,
                               first_plot_top);
}

std::vector<PageRange> all_page_ranges(double start, double end, double inches_per_depth_unit,
                                       std::optional<double> first_plot_top) {
    return all_page_ranges(paper_sheet(Paper{}), start, end, inches_per_depth_unit, first_plot_top);
}

}  // namespace strata
