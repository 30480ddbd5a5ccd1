#pragma once
// Automatic limits a reader can use: a curve's extremes rounded outward to round numbers, so that
// the curve stays inside its track and the header reads 0 to 150 or 0.2 to 2000, never 0.1337.

#include "config/plot_request.h"

namespace strata {

// [low, high] (finite, low <= high; above zero on a log scale) rounded outward: on a linear scale
// to multiples of the step of 1, 2 or 5 x 10^k that gives at most ten steps, on a log scale each
// end to 1, 2 or 5 x 10^k. Equal ends are first set apart by 10 % (by 1 at zero).
CurveLimits nice_limits(double low, double high, HorizontalScale scale);

}  // namespace strata
