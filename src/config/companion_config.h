#pragma once
// The companion JSON file beside every LAS file: the default request of a well that has none,
// loading without fallback and saving without loss.

#include <filesystem>

#include "config/las_inspection.h"
#include "config/plot_request.h"

namespace strata {

// The LAS path with its extension replaced by ".json" (appended when there is none).
std::filesystem::path companion_path(const std::filesystem::path& las_path);

// Two tracks of the first two curves that hold a value (the first twice when there is one; all
// curves when none holds a value), linear, auto, the full
// depth range, scale 5 in / 100 ft or 1:200, and the formation tops the LAS file itself holds
// (LasInspection::tops; none for most files). Not validated (a well of one station gives an empty
// interval). Throws UserError "LAS file does not contain any plottable curves." without curves.
PlotRequest default_request(const std::filesystem::path& las_path, const LasInspection& well);

struct LoadedCompanion {
    PlotRequest request;
    bool existed = false;  // true when a companion file was found (and validated)
};

// The request of the companion file, validated against the well (request_from_json), or the
// defaults when none exists. No fallback on any failure; loading never writes.
LoadedCompanion load_companion(const std::filesystem::path& las_path, const LasInspection& well);

// Writes the request in the companion layout, replacing the file only once the new content is
// complete on disk (through a symbolic link, keeping a replaced file's permission bits). Returns
// the path written. Does not validate and creates no folder.
std::filesystem::path save_companion(const std::filesystem::path& las_path,
                                     const PlotRequest& request);

}  // namespace strata
