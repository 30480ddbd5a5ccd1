#pragma once
// A lithology track in the companion file: {"kind": "lithology", "lithology": SOURCE, "width_in":
// W} with SOURCE {"file": "lith.csv"} (beside the LAS file), {"curve": "LITH", "codes": {"1":
// "sandstone", ...}} or {"curve": "GR", "cutoffs": [{"below": 75, "lithology": "sandstone"},
// {"lithology": "shale"}]}. A track without "kind" (or with "kind": "curve") is a curve track.

#include <cstddef>
#include <string>
#include <vector>

#include "config/companion_json.h"
#include "config/plot_request.h"

namespace strata {

// Whether `track` is a lithology track. Throws UserError "Track {n} kind must be curve or
// lithology." for another kind.
bool is_lithology_track_json(const CompanionJson& track, std::size_t number);

// The track `track` describes, checked by check_lithology_track after "Track {n} member lithology
// is missing." and "Track {n} lithology must be {"file": NAME}, {"curve": NAME, "codes": {...}} or
// {"curve": NAME, "cutoffs": [...]}." for members of the wrong form; lithologies are read as
// lithology_key reads them and kept as keys.
TrackRequest lithology_track_request(const CompanionJson& track, std::size_t number,
                                     const std::vector<std::string>& curves);

// The record of a lithology track, members in the order above.
CompanionJson lithology_track_json(const TrackRequest& track);

}  // namespace strata
