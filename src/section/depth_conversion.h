#pragma once
// Depths of a well in the other unit: a foot is exactly 0.3048 m, and each conversion is one
// multiplication or one division by that number, so a depth converts with a single rounding.

#include "config/depth_units.h"

namespace strata {

inline constexpr double METRES_PER_FOOT = 0.3048;

// `depth` given in `from`, in `to`: 100 ft -> 30.48 m, 30.48 m -> 100 ft; unchanged in one unit.
double convert_depth(double depth, DepthUnit from, DepthUnit to);

}  // namespace strata
