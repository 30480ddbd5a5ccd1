#include "config/track_layout.h"

namespace strata {

namespace {

// Rounding of widths written as decimals ("2.45") must not refuse tracks that fill the column.
constexpr double FIT_TOLERANCE_IN = 1e-9;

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
    const Sheet& sheet, std::span<const std::optional<double>> widths) {
    const double gap = track_gap_in(widths.size());
    double reach = 0.0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        reach += (i > 0 ? gap : 0.0) + widths[i].value_or(LEAST_TRACK_WIDTH_IN);
        if (reach > sheet.column_width_in + FIT_TOLERANCE_IN) {
            return ColumnOverflow{i, reach};
        }
    }
    return std::nullopt;
}

TrackLayout track_layout(const Sheet& sheet, std::span<const std::optional<double>> widths) {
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
    const double gaps = static_cast<double>(count - 1) * layout.gap;
    const double shared =
        sharing > 0 ? (sheet.column_width_in - gaps - given) / static_cast<double>(sharing) : 0.0;
    layout.lefts.reserve(count);
    layout.widths.reserve(count);
    if (sharing == count) {
        // Every left from its index alone, as the log has always placed equal tracks.
        for (std::size_t i = 0; i < count; ++i) {
            layout.widths.push_back(shared);
            layout.lefts.push_back(sheet.column_left_in +
                                   static_cast<double>(i) * (shared + layout.gap));
        }
        return layout;
    }
    double left = sheet.column_left_in;
    for (const std::optional<double>& width : widths) {
        layout.lefts.push_back(left);
        layout.widths.push_back(width.value_or(shared));
        left += layout.widths.back() + layout.gap;
    }
    return layout;
}

}  // namespace strata
