#pragma once
// How one to six tracks stand side by side across the page; depends on their number alone.

#include <vector>

namespace strata {

struct TrackColumns {
    double gap = 0.0;                 // inches between neighbouring tracks
    double width = 0.0;               // inches, the same for every track
    std::vector<double> lefts;        // inches from the page's left edge, one per track
    double label_rotation_deg = 0.0;  // horizontal tick labels: 45 for five or six tracks, else 0
};

// Gap 0.12 in for up to four tracks, 0.085 in for five or six; the tracks fill PLOT_LEFT to
// PAGE_WIDTH - PLOT_RIGHT. `count` must lie in 1..6.
TrackColumns track_columns(int count);

}  // namespace strata
