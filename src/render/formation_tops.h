#pragma once
// Formation tops over the tracks of one PDF page or HTML segment: a line across the whole track
// band at each top's depth, exactly where the vertical scale puts that depth, and the top's name
// beside it, right-aligned at the band's right edge, above the line or, where the top of the
// band leaves no room, below it. Names that would run into one another move left.

#include <span>

#include "config/plot_request.h"
#include "plot/figure.h"
#include "render/track_columns.h"
#include "render/track_panel.h"

namespace strata {

// Which tops of a band are named: on PDF pages every top drawn (a top on a page boundary is
// named on both pages); in the HTML column a top on the boundary of two segments is named once,
// in the lower segment, so that the scrolled column shows one name.
enum class TopNames { EveryTop, NotOnTheBottomEdge };

// Adds to `figure` the tops that lie within place.top_depth..place.bottom_depth (ends included,
// to the depth ticks' tolerance): one axes over the track band at place's height, above the
// track panels, and one text per named top. `place.position` is not used. Nothing is added when
// no top lies there.
void add_formation_tops(plot::Figure& figure, std::span<const FormationTop> tops,
                        const PanelPlace& place, const TrackColumns& columns, TopNames names);

}  // namespace strata
