#include "config/track_layout.h"

namespace strata {

namespace {

// Rounding of widths written as decimals ("2.45") must not refuse tracks that fill the column.
constexpr double FIT_TOLERANCE_IN = 1e-9;

// The inches between track `i` and the next (after the last track: none, unless it is the first
// and the depth column follows it).
double room_after(std::size_t i, std::size_t count, double gap, DepthTrack depth_track) {
    if (i == 0 && depth_track == DepthTrack::AfterFirst) {
        return DEPTH_COLUMN_WIDTH_IN;
    }
    return i + 1 < count ? gap : 0.0;
}

}  // namespace

double track_gap_in(std::size_t count) {
    return count <= 4 ? 0.12 : 0.085;
}

std::vector<std::optional<double>> requested_widths(std::span<const TrackRequest> tracks) {
    std::vector<std::optional<double>> widths;
    widths.reserve(tracks.size());
    for (const TrackRequest& track : tracks) {
        widths.push_back(track.width_in);
    }
    return widths;
}

std::optional<ColumnOverflow> first_track_beyond_column(
    const Sheet& sheet, std::span<const std::optional<double>> widths, DepthTrack depth_track) {
    const double gap = track_gap_in(widths.size());
    double reach = 0.0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        reach += widths[i].value_or(LEAST_TRACK_WIDTH_IN);
        const double after = room_after(i, widths.size(), gap, depth_track);
        // The depth column must fit with the track before it; a gap only with the track after.
        const double column = i == 0 && depth_track == DepthTrack::AfterFirst ? after : 0.0;
        if (reach + column > sheet.column_width_in + FIT_TOLERANCE_IN) {
            return ColumnOverflow{i, reach + column};
        }
        reach += after;
    }
    return std::nullopt;
}

TrackLayout track_layout(const Sheet& sheet, std::span<const std::optional<double>> widths,
                         DepthTrack depth_track) {
    const std::size_t count = widths.size();
    TrackLayout layout;
    layout.gap = track_gap_in(count);
    layout.label_rotation_deg = count >= 5 ? 45.0 : 0.0;
    double given = 0.0;
    std::size_t sharing = 0;
    for (const std::optional<double>& width : widths) {
        given += width.value_or(0.0);
        sharing += width ? 0 : 1;
    }
    double gaps = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        gaps += room_after(i, count, layout.gap, depth_track);
    }
    const double shared =
        sharing > 0 ? (sheet.column_width_in - gaps - given) / static_cast<double>(sharing) : 0.0;
    layout.lefts.reserve(count);
    layout.widths.reserve(count);
    if (sharing == count && depth_track == DepthTrack::LeftOfFirst) {
        // Every left from its index alone, as the log has always placed equal tracks.
        for (std::size_t i = 0; i < count; ++i) {
            layout.widths.push_back(shared);
            layout.lefts.push_back(sheet.column_left_in +
                                   static_cast<double>(i) * (shared + layout.gap));
        }
        return layout;
    }
    double left = sheet.column_left_in;
    for (std::size_t i = 0; i < count; ++i) {
        layout.lefts.push_back(left);
        layout.widths.push_back(widths[i].value_or(shared));
        left += layout.widths.back();
        if (i == 0 && depth_track == DepthTrack::AfterFirst) {
            layout.depth_column = DepthColumn{left, DEPTH_COLUMN_WIDTH_IN};
        }
        left += room_after(i, count, layout.gap, depth_track);
    }
    return layout;
}

}  // namespace strata
