#pragma once
// The division of a log's depth interval into printed pages whose plot heights are exact at the
// vertical scale: on a sheet, as much log as its first page and every later page hold (9.25 in
// and 10.5 in on Letter), the last shorter. A log whose first page needs a taller header starts
// that page's plot area lower, and the first page holds that much less log; a log whose later
// pages carry a header of their own starts their plot areas lower alike.

#include <optional>
#include <vector>

#include "config/sheet.h"

namespace strata {

struct PageRange {
    int page = 0;             // 0 for the first page
    double page_start = 0.0;  // depth at the top edge of the plot area
    double page_end = 0.0;    // depth at its bottom edge
    // Inches from the page's top to the plot area: the sheet's first_top_in (or the log's first
    // plot top) on page 0, else its later_top_in (or the log's later plot top).
    double top_margin = 0.0;
    // Inches below the plot area taken by the log's tail (log_tail.h); 0 on pages without it. A
    // page of the tail alone has page_start == page_end.
    double tail_in = 0.0;
};

// Produces the pages one at a time, on demand. Each page end is computed afresh from the start
// and whole capacities ((start + first) + k * later), so nothing drifts over a long log; a
// remainder of no more than 1e-8 depth units past a page boundary makes no further page.
class PageRangeSequence {
  public:
    PageRangeSequence(const Sheet& sheet, double start, double end, double inches_per_depth_unit,
                      std::optional<double> first_plot_top = {},
                      std::optional<double> later_plot_top = {});
    // The next page, or nothing after the last one.
    std::optional<PageRange> next();

  private:
    double start_;
    double end_;
    double first_capacity_;
    double later_capacity_;
    double position_;
    double first_plot_top_;
    double later_plot_top_;
    int page_ = 0;
};

// `start` < `end` (the effective interval), `inches_per_depth_unit` > 0, `first_plot_top` in
// inches from the first page's top, at least the sheet's first_top_in (that when absent);
// `later_plot_top` the same for every later page, at least the sheet's later_top_in.
PageRangeSequence page_range_sequence(const Sheet& sheet, double start, double end,
                                      double inches_per_depth_unit,
                                      std::optional<double> first_plot_top = {},
                                      std::optional<double> later_plot_top = {});

// Every page of the interval on `sheet`, in order.
std::vector<PageRange> all_page_ranges(const Sheet& sheet, double start, double end,
                                       double inches_per_depth_unit,
                                       std::optional<double> first_plot_top = {},
                                       std::optional<double> later_plot_top = {});

// The same on a Letter sheet.
PageRangeSequence page_range_sequence(double start, double end, double inches_per_depth_unit,
                                      std::optional<double> first_plot_top = {});
std::vector<PageRange> all_page_ranges(double start, double end, double inches_per_depth_unit,
                                       std::optional<double> first_plot_top = {});

}  // namespace strata
