#pragma once
// What `inspect` prints: the well's curves, depth range and depth unit, then what reading it
// tolerated, as one JSON object.

#include <nlohmann/json.hpp>

#include "common/note.h"
#include "config/las_inspection.h"

namespace strata::cli {

// {"curves": [...], "depth_min": ..., "depth_max": ..., "depth_unit": "ft",
//  "notes": [{"subject": "GR", "sentence": "..."}, ...]}, the notes in the order given.
nlohmann::ordered_json inspection_json(const LasInspection& well, const Notes& notes);

}  // namespace strata::cli
