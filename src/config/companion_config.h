#pragma once
// The companion JSON file beside every LAS file: defaults, migration of the scale members,
// validation against the open well, loading without fallback and saving without loss.

#include <filesystem>
#include <string>
#include <vector>

#include "config/plot_settings.h"

namespace strata {

// The LAS path with its extension replaced by ".json" (appended when there is none).
std::filesystem::path config_path(const std::filesystem::path& las_path);

// Settles depth_units and the scale member for the well's unit, in place; returns `data`.
PlotSettings& prepare_scale_config(PlotSettings& data, std::string_view depth_unit);

// Two tracks of the first two curves (the first twice when there is one), linear, auto, the full
// depth range, scale 5 or 1:200. Prepared, not validated.
PlotSettings default_config(const std::filesystem::path& las_path,
                            const std::vector<std::string>& curves, double depth_min,
                            double depth_max, std::string_view depth_unit = "ft");

// Checks `data` against the well in the documented order, prepares it in place and returns it.
// Throws UserError with the first failure's sentence.
PlotSettings& validate_config(PlotSettings& data, const std::filesystem::path& las_path,
                              const std::vector<std::string>& curves, double depth_min,
                              double depth_max, std::string_view depth_unit = "ft");

struct LoadedConfig {
    PlotSettings settings;
    bool existed = false;  // true when a companion file was found (and validated)
};

// The validated companion file, or the defaults when none exists. No fallback on any failure.
LoadedConfig load_config(const std::filesystem::path& las_path,
                         const std::vector<std::string>& curves, double depth_min, double depth_max,
                         std::string_view depth_unit = "ft");

// Writes `data` unchanged in the companion layout, replacing the file only once the new content is
// complete on disk (through a symbolic link, keeping a replaced file's permission bits). Returns
// the path written. Does not validate and creates no folder.
std::filesystem::path save_config(const std::filesystem::path& las_path, const PlotSettings& data);

// The exact text of a companion file: four-space layout, shortest doubles with a fraction or an
// exponent, ASCII with lower-case \u escapes, one line end at the end.
std::string companion_json_text(const PlotSettings& data);

}  // namespace strata
