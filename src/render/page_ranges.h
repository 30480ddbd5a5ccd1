#pragma once
// The division of a log's depth interval into printed pages whose plot heights are exact at the
// vertical scale: 9.25 in of log on the first page, 10.5 in on every later one, the last shorter.
// A log whose first page needs a taller header starts that page's plot area lower, and the first
// page holds that much less log.

#include <optional>
#include <vector>

#include "render/plot_geometry.h"

namespace strata {

struct PageRange {
    int page = 0;             // 0 for the first page
    double page_start = 0.0;  // depth at the top edge of the plot area
    double page_end = 0.0;    // depth at its bottom edge
    // Inches from the page's top to the plot area: 1.5 (or the log's first plot top) on page 0,
    // else 0.25.
    double top_margin = 0.0;
};

// Produces the pages one at a time, on demand. Each page end is computed afresh from the start
// and whole capacities ((start + first) + k * later), so nothing drifts over a long log; a
// remainder of no more than 1e-8 depth units past a page boundary makes no further page.
class PageRangeSequence {
  public:
    PageRangeSequence(double start, double end, double inches_per_depth_unit,
                      double first_plot_top = FIRST_PLOT_TOP);
    // The next page, or nothing after the last one.
    std::optional<PageRange> next();

  private:
    double start_;
    double end_;
    double first_capacity_;
    double later_capacity_;
    double position_;
    double first_plot_top_;
    int page_ = 0;
};

// `start` < `end` (the effective interval), `inches_per_depth_unit` > 0, `first_plot_top` in
// inches from the first page's top, at least FIRST_PLOT_TOP.
PageRangeSequence page_range_sequence(double start, double end, double inches_per_depth_unit,
                                      double first_plot_top = FIRST_PLOT_TOP);

// Every page of the interval, in order.
std::vector<PageRange> all_page_ranges(double start, double end, double inches_per_depth_unit,
                                       double first_plot_top = FIRST_PLOT_TOP);

}  // namespace strata
