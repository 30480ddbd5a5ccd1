#pragma once
// A band of the continuous log between two depths, as one figure: every track's panel over the
// band's depths and the formation tops within it, drawn by the rules of an HTML segment, so that
// bands of any height join without a seam. The on-screen preview draws the log in such bands.

#include <span>

#include "config/plot_request.h"
#include "plot/figure.h"
#include "render/prepared_log.h"

namespace strata {

// The band top_depth..bottom_depth (top_depth < bottom_depth) of `log`, whose stations are
// `depth`: as wide as the log's sheet and (bottom_depth - top_depth) x the scale's inches per
// unit high, at 100 dpi.
plot::Figure log_band_figure(std::span<const double> depth, const PreparedLog& log,
                             std::span<const FormationTop> tops, double top_depth,
                             double bottom_depth);

}  // namespace strata
