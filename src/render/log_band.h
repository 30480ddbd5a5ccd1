#pragma once
// A band of the continuous log between two depths, as one figure: every track's panel over the
// band's depths, the formation tops within it, the depth labels and the lines a survey adds
// under them, drawn by the rules of an HTML segment, so that bands of any height join without a
// seam. The on-screen preview draws the log in such bands, under the head of the log as the
// first PDF page draws it.

#include <span>

#include "config/plot_request.h"
#include "plot/figure.h"
#include "render/log_pages.h"
#include "render/prepared_log.h"

namespace strata {

// The band top_depth..bottom_depth (top_depth < bottom_depth) of `log`, whose stations are drawn
// at `depth` (drawn_depths: MD, or TVD for a log drawn in TVD) and measured at `measured_depth`
// (their gaps judged there), drawn at `scale` (the log's own, or another row of its unit, or one
// between rows): as wide as the log's sheet and (bottom_depth - top_depth) x the scale's inches
// per unit high, at 100 dpi, its depth grid the scale's.
plot::Figure log_band_figure(std::span<const double> depth, const PreparedLog& log,
                             std::span<const FormationTop> tops, double top_depth,
                             double bottom_depth, const VerticalScale& scale,
                             std::span<const double> measured_depth = {});

// The head of the log above its tracks, as the first PDF page draws it: that page's figure, the
// inches from its top edge to the band of track titles, curve rows and horizontal scales (above
// it the page's title, file name, scale caption and well header), and to the tracks' top edge.
struct LogHead {
    plot::Figure first_page;
    double titles_top_in = 0.0;
    double tracks_top_in = 0.0;
};
LogHead log_head(const LogPages& pages);

}  // namespace strata
