#pragma once
// Hanging a well on the section's datum: the shift that puts its depths on the section's common
// depth axis, which runs downward in the section's unit with the datum at zero. On a named top,
// every well's top lies at zero ("flattened"); on elevation, a depth lies at its depth below sea
// level (the depth less the reference elevation); on depth, a depth lies at itself. A well's depth
// is its hung depth (well_tvd.h): its TVD where it has a survey (so on elevation its TVDSS), else
// its measured depth, the well taken as vertical.

#include <optional>
#include <vector>

#include "common/note.h"
#include "config/depth_units.h"
#include "section/section_request.h"
#include "section/section_well.h"
#include "section/top_aliases.h"

namespace strata {

struct WellHanging {
    DepthUnit well_unit = DepthUnit::Feet;
    DepthUnit section_unit = DepthUnit::Feet;
    double shift = 0.0;  // in the section's unit, added to the converted depth

    bool operator==(const WellHanging&) const = default;
};

// A hung depth of the well on the section's axis, and back: converted exactly (depth_conversion.h),
// then shifted.
double section_depth(const WellHanging& hanging, double well_depth);
double well_depth(const WellHanging& hanging, double section_depth);

// The measured depth (in the well's unit) of the first of the well's tops that is `top`, letter
// case and blanks aside (name_key); nullopt when it has none.
std::optional<double> top_depth(const SectionWell& well, std::string_view top);

// The hanging of `well` on `datum`; the datum top's name stands as `aliases` merge it. Throws
// UserError "{file} has no top named {top}." or "{file} states no reference elevation ({items})."
// (reference_elevation_items) when the well lacks what the datum needs.
WellHanging hang_well(const SectionWell& well, const SectionDatum& datum, DepthUnit section_unit,
                      const TopAliases& aliases = {});

// The wells that hang, in their order, and their hangings. A well that cannot hang is the
// sentence of hang_well, or with `leave_out` is left out with a note (subject its file name,
// "Left out of the section: {the same sentence}").
struct HungWells {
    std::vector<SectionWell> wells;
    std::vector<WellHanging> hangings;
    Notes notes;
};
HungWells hang_wells(std::vector<SectionWell> wells, const SectionDatum& datum,
                     DepthUnit section_unit, bool leave_out, const TopAliases& aliases = {});

}  // namespace strata
