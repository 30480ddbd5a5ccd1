#pragma once
// The rules a lithology track's source must meet, each with its one sentence; the companion file
// code and validate_request check a lithology track by them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "config/plot_request.h"

namespace strata {

// The key `text` names (lithology_key), or UserError "Track {n} lithology '{text}' is not known;
// use one of {keys} or an FGDC number."
std::string checked_lithology_key(std::size_t number, std::string_view text);

// Cutoffs that rise, each lithology a key: "Track {n} lithology cutoffs must rise: each below a
// finite value above the one before, only the last without below." or checked_lithology_key's.
void check_lithology_cutoffs(std::size_t number, const std::vector<LithologyCutoff>& cutoffs);

// A track whose `lithology` is set, in this order: "Track {n} lithology takes one source: a file,
// codes or cutoffs." unless exactly one is given (a file by its name or its intervals); the curve
// of codes or cutoffs as check_track_curve has it; each lithology a key; "Track {n} lithology codes
// must be finite numbers."; "Track {n} lithology cutoffs must rise: each below a finite value above
// the one before, only the last without below."
void check_lithology_track(std::size_t number, const TrackRequest& track,
                           const std::vector<std::string>& curves);

}  // namespace strata
