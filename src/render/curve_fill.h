#pragma once
// The polygons of a shading between two sides of a track. Each side is given at every station as
// its place across the track (0 at the left edge, 1 at the right; NaN where it has no value). The
// span from `from` to `to` is shaded where `from` lies left of `to`; where the two sides cross
// between stations the polygon ends (or starts) on their intersection, found on the straight lines
// the curves are drawn with, and a station where either side has no value ends it.

#include <span>
#include <vector>

#include "plot/figure.h"

namespace strata {

// One polygon per shaded stretch: the `from` side down the stretch, then the `to` side back up.
// x is the place across the track, y the depth. The three spans have one entry per station.
std::vector<std::vector<plot::AreaPoint>> fill_polygons(std::span<const double> from,
                                                        std::span<const double> to,
                                                        std::span<const double> depth);

}  // namespace strata
