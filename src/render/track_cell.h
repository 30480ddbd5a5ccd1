#pragma once
// The HTML header cell of a track with curve rows (shows_curve_rows): one block per curve, top to
// bottom as the drawn rows read (the main curve last), in the curve's colour, with its title and
// its left and right values and scale, as the plain cell shows them for a one-curve track.

#include <string>

#include "plot/figure.h"
#include "render/track_preparation.h"

namespace strata {

// "#rrggbb" of a colour.
std::string css_hex_color(const plot::Color& color);

// The cell of the track at `position`, texts escaped. Only for a track with extras.
std::string curve_rows_cell(const PreparedTrack& track, int position);

}  // namespace strata
