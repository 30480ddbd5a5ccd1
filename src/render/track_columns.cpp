/*
 * Shares the track width equally after taking out the gaps: four tracks get (7.35 - 3 * 0.12) / 4
 * = 1.7475 in each, with left edges 1.8675 in apart.
 */
#include "render/track_columns.h"

#include "render/plot_geometry.h"

namespace strata {

TrackColumns track_columns(int count) {
    TrackColumns columns;
    columns.gap = count <= 4 ? 0.12 : 0.085;
    columns.width = (TRACKS_WIDTH - (count - 1) * columns.gap) / count;
    columns.label_rotation_deg = count >= 5 ? 45.0 : 0.0;
    columns.lefts.reserve(count);
    for (int i = 0; i < count; ++i) {
        columns.lefts.push_back(PLOT_LEFT + i * (columns.width + columns.gap));
    }
    return columns;
}

}  // namespace strata
