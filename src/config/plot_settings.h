#pragma once
// The plot configuration record: an ordered JSON object, the same in memory and in the companion
// file. Members of a record built by the Plot command, in this order: schema_version, source_las,
// depth_start, depth_end, depth_units, vertical_scale (ft) or metric_scale (m), tracks; each track
// holds curve, scale ("linear"|"log") and type ("auto"|"res"|"gamma").

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/depth_units.h"

namespace strata {

using PlotSettings = nlohmann::ordered_json;

inline constexpr int SCHEMA_VERSION = 1;

// One track row of the form, as the user set it.
struct TrackSetting {
    std::string curve;
    std::string scale = "linear";  // HorizontalScale
    std::string type = "auto";     // RangePreset
};

// The record the Plot command builds from the form, members in the order above. Each track's
// scale is forced by its preset ("res" -> "log", "gamma" -> "linear"); `depth_unit` is normalised;
// `scale` goes to metric_scale for "m" and to vertical_scale otherwise. Not validated.
PlotSettings make_plot_settings(const std::filesystem::path& las_path, double depth_start,
                                double depth_end, std::string_view depth_unit, int scale,
                                const std::vector<TrackSetting>& tracks);

}  // namespace strata
