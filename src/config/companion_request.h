#pragma once
// The plot request as the companion file holds it: an ordered JSON object with the members
// schema_version, source_las, depth_start, depth_end, depth_units, vertical_scale (ft) or
// metric_scale (m) and tracks, each track with curve, scale ("linear"|"log") and type (the range
// preset: "auto"|"res"|"gamma"). JSON goes no further than this file and its neighbours.
//
// Optional members follow, each written only when the request has it, so that a request without
// them gives today's bytes:
// - per track: limits [left, right], color "#rrggbb", dash "solid"|"dashed"|"dotted",
//   overlays [{curve, scale?, limits?, color?, dash?}, ...] (at most three) and
//   fills [{from, to, color, opacity}, ...], each side {"curve": NAME}, {"value": NUMBER} or
//   {"edge": "left"|"right"}. A fill read without color is black, without opacity 0.4; both are
//   always written. Then width_in, the track's width in inches.
//   A track of "kind": "lithology" holds lithology and width_in instead (companion_lithology.h).
// - after tracks: tops [{name, depth}, ...] (written when not empty), well_header (written
//   only when true), paper "letter"|"a4"|"legal"|"tabloid"|"a3"|{"roll_width_in": W} (absent:
//   Letter, written for any other paper) and scale_ruler (written only when true), then
//   page_headers and tail (companion_pages.h), then depth_track "after_first" and grid
//   "decimal" (standard_layout.h), each written only when set.
// - heading "full" (companion_heading.h), written only for the full heading.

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
// list and each track (member, curve, scale, preset, and the preset's scale, then limits, color,
// dash, overlays, fills and width, each as it is read), then tops, well_header, the paper, whether
// the tracks' widths fit its column, scale_ruler, page_headers and tail. Throws UserError
// with the first failure's sentence (see request_validation.h for the rules on values; a member
// of the wrong JSON type gets the sentence of its rule). Members it does not know are ignored.
PlotRequest request_from_json(const CompanionJson& data, const std::filesystem::path& las_path,
                              const LasInspection& well);

// The record of a request in the companion layout, members in the order above.
CompanionJson request_json(const PlotRequest& request);

}  // namespace strata
