#pragma once
// A log template applied to one well: each slot takes the first candidate curve the well has
// (exactly as written, then ASCII letter case aside) that holds a finite value in the plotted
// interval and, in a measurement slot, is no flag (only 0 and 1). A track whose main curve is
// missing is dropped, as is an overlay or a fill whose curve is missing. Limits and fill values
// follow the unit of the curve chosen; a unit the template does not place leaves the limits
// automatic (the member out) and drops the fill value's fill.

#include <string>
#include <vector>

#include "config/companion_json.h"
#include "config/log_template.h"
#include "config/plot_request.h"
#include "las/las_dataset.h"

namespace strata {

// The tracks the template gives `well` between the two depths (in either order), curves named as
// the well writes them. Throws UserError "Template {name} finds none of its curves with values
// between {start} and {end} in this well." when no track is left.
std::vector<TrackRequest> resolve_template(const LogTemplate& log_template, const LasDataSet& well,
                                           double depth_start, double depth_end);

// True when `curve` holds at least one finite value at the stations of `well` between the two
// depths (inclusive, in either order).
bool holds_values_between(const LasDataSet& well, const LasCurve& curve, double depth_start,
                          double depth_end);

// True when every finite value of `curve` between the two depths is 0 or 1.
bool is_flag_between(const LasDataSet& well, const LasCurve& curve, double depth_start,
                     double depth_end);

// Tracks in the companion record's form ("curve", "scale", "type", then "limits", "color",
// "dash", "overlays" and "fills" where set), for a record's "tracks" member.
CompanionJson tracks_json(const std::vector<TrackRequest>& tracks);

}  // namespace strata
