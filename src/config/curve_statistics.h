#pragma once
// What each plottable curve holds over an interval of the well: its least and greatest value and
// the share of its stations there that are missing. Plain C++, for the window's curves table.

#include <cstddef>
#include <optional>
#include <vector>

#include "config/las_inspection.h"
#include "las/las_dataset.h"

namespace strata {

struct CurveStatistics {
    CurveDescription curve;
    std::optional<double> least;     // none when every station in the interval is missing
    std::optional<double> greatest;  // as `least`
    std::size_t stations = 0;        // stations whose depth lies in the interval, ends included
    double missing_share = 0.0;      // of those stations, from 0 to 1; 1 when there are none
};

// The statistics of `well`'s plottable curves (in its order) over the stations of `data` whose
// finite depth lies between `top` and `bottom` (either order). A curve that `data` lacks counts
// as missing everywhere.
std::vector<CurveStatistics> curve_statistics(const LasDataSet& data, const LasInspection& well,
                                              double top, double bottom);

}  // namespace strata
