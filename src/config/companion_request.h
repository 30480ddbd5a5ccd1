#pragma once
// The plot request as the companion file holds it: an ordered JSON object with the members
// schema_version, source_las, depth_start, depth_end, depth_units, vertical_scale (ft) or
// metric_scale (m) and tracks, each track with curve, scale ("linear"|"log") and type (the range
// preset: "auto"|"res"|"gamma"). JSON goes no further than this file and its neighbours.

#include <filesystem>

#include "config/companion_json.h"
#include "config/las_inspection.h"
#include "config/plot_request.h"

namespace strata {

inline constexpr int SCHEMA_VERSION = 1;

// normalize_depth_unit for a member of a companion file: null gives the empty text (refused); a
// value that is not text is refused and shown as its JSON text.
DepthUnit companion_depth_unit(const CompanionJson& value);

// Settles depth_units and the scale member for the well's unit, in place; returns `data`.
// Throws UserError "JSON configuration must be an object.", the unit's refusal, or "Saved depth
// units differ from the selected LAS file."
CompanionJson& prepare_scale_config(CompanionJson& data, DepthUnit well_unit);

// The request a companion record describes, checked against the well in the file's order:
// object, schema version, source_las (the LAS file's name, ASCII letter case aside), depth
// members, the interval, the depth unit (with the migration above), the scale member, the track
// list and each track (member, curve, scale, preset, and the preset's scale). Throws UserError
// with the first failure's sentence. Members it does not know are ignored.
PlotRequest request_from_json(const CompanionJson& data, const std::filesystem::path& las_path,
                              const LasInspection& well);

// The record of a request in the companion layout, members in the order above.
CompanionJson request_json(const PlotRequest& request);

}  // namespace strata
