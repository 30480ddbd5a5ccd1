#pragma once
// The log's layout choices beside its tracks: where the depth labels stand and how the tracks are
// ruled, with their words in the companion file, the window and the command line. The companion
// members "depth_track" and "grid" are written only when they differ from the log's own layout,
// so that a record without them keeps its bytes.

#include <optional>
#include <string_view>

#include "config/companion_json.h"
#include "config/plot_request.h"

namespace strata {

// "left_of_first" | "after_first" and "ticks" | "decimal"; parsing is exact (letter case counts).
std::string_view depth_track_text(DepthTrack place);
std::optional<DepthTrack> parse_depth_track(std::string_view text);
std::string_view track_grid_text(TrackGrid grid);
std::optional<TrackGrid> parse_track_grid(std::string_view text);

// Reads depth_track and grid of a companion record into `request` (absent: the defaults). Throws
// UserError "Configuration member depth_track must be left_of_first or after_first." or
// "Configuration member grid must be ticks or decimal."
void read_standard_layout(const CompanionJson& data, PlotRequest& request);

// Writes depth_track and grid into `record`, each only when it is not the default.
void write_standard_layout(const PlotRequest& request, CompanionJson& record);

}  // namespace strata
