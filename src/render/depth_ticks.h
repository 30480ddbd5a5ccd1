#pragma once
// Depth ticks anchored to absolute depth: whole multiples of the interval counted from depth 0,
// so that the grid runs on unbroken across page and segment boundaries.

#include <vector>

namespace strata {

// k * increment for every whole k with start - 1e-9 <= k * increment <= end + 1e-9 (the tolerance
// applied before dividing), ascending; empty when there is none. `increment` > 0.
// Example, increment 20: 180..200 -> {180, 200}; 3.0..3.5 -> {}.
std::vector<double> depth_ticks(double start, double end, double increment);

}  // namespace strata
