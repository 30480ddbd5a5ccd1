#pragma once
// A lithology column in a log template, in the cutoff form so that the template stays
// independent of any one well: {"kind": "lithology", "curve": CURVES, "cutoffs": CUTOFFS,
// "width_in": W}, CUTOFFS being [{"below": 75, "lithology": "sandstone"}, {"lithology":
// "shale"}] whatever the curve's unit, or {UNIT_FAMILY: [...], ...} for the units named.

#include <optional>
#include <string>
#include <vector>

#include "common/note.h"
#include "config/companion_json.h"
#include "config/curve_families.h"
#include "config/lithology_intervals.h"

namespace strata {

struct TemplateTrack;
struct SlotWell;
struct TrackRequest;

// Cutoffs for curves whose unit is one of `units`; no units: whatever the unit.
struct UnitCutoffs {
    std::vector<std::string> units;
    std::vector<LithologyCutoff> cutoffs;

    bool operator==(const UnitCutoffs&) const = default;
};

struct TemplateLithology {
    std::vector<UnitCutoffs> cutoffs;  // the first whose units hold the curve's unit applies

    bool operator==(const TemplateLithology&) const = default;
};

// Whether the template track `track` is a lithology column. Throws UserError "{place} kind must
// be curve or lithology." for another kind.
bool is_template_lithology(const CompanionJson& track, const std::string& place);

// The cutoffs of a lithology template track, lithologies as keys. Throws UserError "{place}
// cutoffs must be a list of {\"below\": NUMBER, \"lithology\": NAME} or {UNIT_FAMILY: [...]}.",
// "{place}: there is no unit family named {name}." or "{place}: " followed by the sentence of
// check_lithology_cutoffs.
TemplateLithology template_lithology(const CompanionJson& track, const CurveFamilies& families,
                                     const std::string& place);

// The lithology column `track` gives the well: its curve picked as any slot's, the cutoffs of the
// curve's unit; none when no curve fills the slot or no cutoffs fit its unit, said in a note.
std::optional<TrackRequest> lithology_track_request(const TemplateTrack& track,
                                                    const SlotWell& well, Notes& notes);

}  // namespace strata
