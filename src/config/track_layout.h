#pragma once
// How one to six tracks stand side by side in a sheet's log column: a track with a width keeps
// it, the others share what the column leaves. Tracks that all have widths and fill less than the
// column stand at its left edge, the rest of the column left blank.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "config/plot_request.h"
#include "config/sheet.h"

namespace strata {

// The narrowest track a log draws readably, with a width or sharing the column's rest.
inline constexpr double LEAST_TRACK_WIDTH_IN = 0.5;
// The width of the depth labels' own column between the first and the second track: room for a
// six-figure depth in the labels' size.
inline constexpr double DEPTH_COLUMN_WIDTH_IN = 0.6;

// The depth labels' own column, in inches from the page's left edge. It stands right against the
// first track and the second, in place of the gap between them.
struct DepthColumn {
    double left = 0.0;
    double width = 0.0;

    bool operator==(const DepthColumn&) const = default;
};

struct TrackLayout {
    double gap = 0.0;                 // inches between neighbouring tracks
    std::vector<double> lefts;        // inches from the page's left edge, one per track
    std::vector<double> widths;       // inches, one per track
    double label_rotation_deg = 0.0;  // horizontal tick labels: 45 for five or six tracks, else 0
    std::optional<DepthColumn> depth_column;  // with DepthTrack::AfterFirst only
};

// 0.12 in between up to four tracks, 0.085 in between five or six.
double track_gap_in(std::size_t count);

// The tracks' widths as requested, in track order.
std::vector<std::optional<double>> requested_widths(std::span<const TrackRequest> tracks);

// A track that ends beyond the column: its index (from 0) and the inches from the column's left
// edge to its right edge.
struct ColumnOverflow {
    std::size_t track = 0;
    double reach_in = 0.0;
};

// The first track that ends beyond the column when each track takes its width, or
// LEAST_TRACK_WIDTH_IN when it has none, with the gaps between (and the depth column after the
// first track, which must fit with it); nothing when all fit (to a billionth of an inch).
std::optional<ColumnOverflow> first_track_beyond_column(
    const Sheet& sheet, std::span<const std::optional<double>> widths,
    DepthTrack depth_track = DepthTrack::LeftOfFirst);

// The layout of `widths.size()` tracks (1..6) that fit the column. Without any width every track
// is (column width - gaps) / count wide, the first at the column's left edge. With
// DepthTrack::AfterFirst the depth column follows the first track in place of its gap, and the
// tracks share what it leaves.
TrackLayout track_layout(const Sheet& sheet, std::span<const std::optional<double>> widths,
                         DepthTrack depth_track = DepthTrack::LeftOfFirst);

}  // namespace strata
