#include "render/track_columns.h"

#include <utility>

#include "config/track_layout.h"

namespace strata {

TrackColumns track_columns(const Sheet& sheet, std::span<const std::optional<double>> widths,
                           DepthTrack depth_track) {
    TrackLayout layout = track_layout(sheet, widths, depth_track);
    TrackColumns columns;
    columns.page_width = sheet.width_in;
    columns.gap = layout.gap;
    columns.lefts = std::move(layout.lefts);
    columns.widths = std::move(layout.widths);
    columns.label_rotation_deg = layout.label_rotation_deg;
    columns.depth_column = layout.depth_column;
    return columns;
}

TrackColumns track_columns(const Sheet& sheet, std::size_t count) {
    const std::vector<std::optional<double>> shared(count);
    return track_columns(sheet, shared);
}

TrackColumns track_columns(int count) {
    return track_columns(paper_sheet(Paper{}), static_cast<std::size_t>(count));
}

}  // namespace strata
