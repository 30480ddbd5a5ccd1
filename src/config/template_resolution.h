#pragma once
// A log template applied to one well. Each slot takes its curve by the rule of slot_choice.h. A
// track whose main curve is missing takes its first overlay found as main; a track with no curve
// at all is dropped, as is an overlay or a fill whose curve is missing. Each curve's unit is read
// by unit_placement.h, and limits and fill values follow it; curves of one unit and scale in a
// track share the track's scale; limits left automatic are rounded outward (nice_limits.h) and
// written as the curve's limits. A fill between two curves is dropped when either lost the
// limits the template gives it. A track keeps the template's width. Every slot filled or left
// empty, unit read or not placed, track taken over and fill left out is said in a note.

#include <string>
#include <vector>

#include "common/note.h"
#include "config/companion_json.h"
#include "config/log_template.h"
#include "config/plot_request.h"
#include "config/slot_choice.h"
#include "las/las_dataset.h"

namespace strata {

// What a template gives one well: its tracks and what resolving them tolerated or left out.
struct TemplateTracks {
    std::vector<TrackRequest> tracks;  // curves named as the well writes them
    Notes notes;                       // in track order
};

// The tracks the template gives `well` between the two depths (in either order). Throws
// UserError "Template {name} finds none of its curves with values between {start} and {end} in
// this well." when no track is left.
TemplateTracks resolve_template(const LogTemplate& log_template, const LasDataSet& well,
                                double depth_start, double depth_end);

// Tracks in the companion record's form ("curve", "scale", "type", then "limits", "color",
// "dash", "overlays", "fills" and "width_in" where set), for a record's "tracks" member.
CompanionJson tracks_json(const std::vector<TrackRequest>& tracks);

}  // namespace strata
