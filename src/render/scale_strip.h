#pragma once
// A track's horizontal scale as a strip of its own, away from the log: the panel that tops the
// track on the first PDF page (its title, marks and labels on the top edge) with no curve, no
// depth axis and no frame but the top edge. The HTML scale strip and the log's tail draw it.

#include "plot/figure.h"
#include "render/track_columns.h"
#include "render/track_panel.h"
#include "render/track_preparation.h"

namespace strata {

// The strip of `track` at `place` (its position, bottom and height fractions; the depths play
// no part).
plot::Axes scale_strip_panel(const PreparedTrack& track, const TrackColumns& columns,
                             const PanelPlace& place);

}  // namespace strata
