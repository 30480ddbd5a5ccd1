#pragma once
// Which stations a panel over one depth interval hands to the plotting facility: those inside the
// interval plus one neighbour at each end (in file order), so curves run on to the panel's edge,
// and where among them the curves are broken (depth_gaps.h).

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace strata {

struct DataWindow {
    std::size_t first = 0;  // index of the first station handed over
    std::size_t last = 0;   // index of the last station handed over, inclusive
    // Stations of the window after which a gap opens (gaps_between), in order.
    std::vector<std::size_t> gaps;
    std::size_t size() const { return last - first + 1; }
};

// Stations with a finite depth in [top, bottom] (both inclusive) fix the first and last inside
// index; the window widens them by one station each way, cut at the ends of the data. Empty when
// no finite depth lies inside, even when a curve passes through between stations outside.
// With `ascending` (see is_ascending_index) the window is found by binary search, so the work per
// page or segment does not grow with the length of the log; otherwise the index is scanned.
// Its gaps are those wider than `gap_step` (see gap_step in depth_gaps.h, worked out once per log
// so that every page and segment breaks alike), judged on `gap_depth` (the well's measured depths
// when `depth` is their TVD, one per station) or, without it, on `depth`.
std::optional<DataWindow> data_window(std::span<const double> depth, double top, double bottom,
                                      bool ascending = false,
                                      double gap_step = std::numeric_limits<double>::infinity(),
                                      std::span<const double> gap_depth = {});

// What a line or a fill is drawn through: `per_station` (one entry per station of `window`) with
// a NaN after each of its gaps, which breaks lines and ends shadings there.
std::vector<double> broken_at_gaps(const std::vector<double>& per_station,
                                   const DataWindow& window);
// The samples of the window's stations (NaN past the end of a short curve), broken at its gaps.
std::vector<double> window_values(std::span<const double> samples, const DataWindow& window);

// True when every depth is finite and none lies above the one before it: the usual LAS index,
// examined once per rendering so that every window can be found by binary search.
bool is_ascending_index(std::span<const double> depth);

}  // namespace strata
