#pragma once
// The plot form of an open well as the window shows it (entry texts, scale, six track rows), how it
// is filled from a loaded configuration, and how the Plot command turns it into a fresh record.
// Plain C++: the window and the command-line tool fill and read the form by the same rules.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "config/las_inspection.h"
#include "config/plot_settings.h"

namespace strata {

inline constexpr int TRACK_ROWS = 6;

struct PlotForm {
    std::string depth_start;         // Depth Start entry text
    std::string depth_end;           // Depth End entry text
    int vertical_scale = 5;          // the chosen scale of the well's family (in / 100 ft or 1:N)
    int track_count = 2;             // number of rows shown, counted from the first
    std::vector<TrackSetting> rows;  // every row, shown or hidden (TRACK_ROWS when filled here)
};

// The form after opening a well: depths as texts that read back as the record's very doubles
// (format_exact_depth; a default interval is exactly the well's limits), the scale member of the
// well's unit, the record's tracks in the first rows and, in the rows past them, the curve at
// position i modulo the number of curves with "linear" and "auto". `settings` is a validated (or
// default) record.
PlotForm form_from_config(const LasInspection& well, const PlotSettings& settings);

// The record of one Plot: entry texts parsed as the window parses them (Depth Start first), the
// first `track_count` rows as tracks, scales forced by presets. A typed depth that equals one of
// the well's limits at twelve significant digits (as the range label and messages show them) is
// taken as that limit. Then, with both depths finite, "Depth Start must be less than Depth End."
// unless start < end. Everything else, the well's range included, is left to validate_config.
PlotSettings settings_from_form(const std::filesystem::path& las_path, const LasInspection& well,
                                const PlotForm& form);

}  // namespace strata
