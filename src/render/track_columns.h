#pragma once
// How one to six tracks stand side by side in a sheet's log column (track_layout of
// config/track_layout.h), with the width of the page they are drawn on, of which every panel's
// place is a fraction.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "config/sheet.h"
#include "config/track_layout.h"

namespace strata {

struct TrackColumns {
    double page_width = 0.0;          // inches: the sheet's width
    double gap = 0.0;                 // inches between neighbouring tracks
    std::vector<double> lefts;        // inches from the page's left edge, one per track
    std::vector<double> widths;       // inches, one per track
    double label_rotation_deg = 0.0;  // horizontal tick labels: 45 for five or six tracks, else 0
    // The depth labels' own column; without it they stand left of the first track.
    std::optional<DepthColumn> depth_column;
};

// The columns of tracks of `widths` (1..6 of them, each fitting the column as
// first_track_beyond_column checks) on `sheet`, with the depth labels where `depth_track` puts
// them.
TrackColumns track_columns(const Sheet& sheet, std::span<const std::optional<double>> widths,
                           DepthTrack depth_track = DepthTrack::LeftOfFirst);
// `count` (1..6) tracks sharing the column of `sheet` alike.
TrackColumns track_columns(const Sheet& sheet, std::size_t count);
// `count` (1..6) tracks sharing the column of a Letter sheet alike.
TrackColumns track_columns(int count);

}  // namespace strata
