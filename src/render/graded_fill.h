#pragma once
// The shaded areas of one fill of a track: in its colour, with its pattern, or graded (its colour
// following a curve along a ramp, in bands of one station span each, gathered by colour step so
// that a page holds a few dozen paths, not one per station).

#include <memory>
#include <span>

#include "config/plot_request.h"
#include "plot/figure.h"
#include "plot/fill_pattern.h"

namespace strata {

// The number of colour steps of a ramp: finer than a printed log shows.
inline constexpr int GRADIENT_STEPS = 48;

// Adds the areas of `fill` between the sides' places `from` and `to` (across the track, one per
// station of `depth`) to `axes`. `pattern` may be null. `shade` is the place across the track of
// the curve a graded fill follows, one per station (ignored without a gradient).
void add_fill_areas(plot::Axes& axes, const FillRequest& fill,
                    const std::shared_ptr<const plot::FillPattern>& pattern,
                    std::span<const double> from, std::span<const double> to,
                    std::span<const double> depth, std::span<const double> shade);

}  // namespace strata
