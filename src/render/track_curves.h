#pragma once
// The curves of one track beyond its main curve, as every panel of the track draws them: each
// overlay on its own horizontal scale across the full track width, and the shadings between two
// sides (curves, values or edges) under the curves. Colours and dashes default as the track's
// palette says: the main curve takes the track's colour, overlays the next palette colours.

#include <cstddef>
#include <span>
#include <string>

#include "plot/figure.h"
#include "render/data_window.h"
#include "render/plot_color.h"
#include "render/track_preparation.h"

namespace strata {

plot::AxisScale axis_scale_of(HorizontalScale scale);
plot::Dash dash_of(LineDash dash);

// The colour of the main curve of the track at `position`, and of its overlay number `overlay`.
plot::Color main_curve_color(const PreparedTrack& track, int position);
plot::Color overlay_color(const PreparedTrack& track, int position, std::size_t overlay);

// The horizontal scale of the main curve (limits left and right) and of an overlay.
plot::HorizontalMap main_curve_map(const PreparedTrack& track);
plot::HorizontalMap overlay_map(const PreparedOverlay& overlay);

// Adds to `axes` (the panel of `track` at `position`, `track_width_in` wide) the overlays' lines
// with their edge markers (edge_markers.h) and the fills' shadings over the stations of `window`,
// broken at its gaps. Throws UserError when a fill names a curve that is not in its track.
void add_track_curves(plot::Axes& axes, const PreparedTrack& track, int position,
                      std::span<const double> depth, const DataWindow& window,
                      double track_width_in);

}  // namespace strata
