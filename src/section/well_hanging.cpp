#include "section/well_hanging.h"

#include <utility>

#include "common/user_error.h"
#include "section/depth_conversion.h"
#include "section/well_tvd.h"

namespace strata {

double section_depth(const WellHanging& hanging, double well_depth) {
    return convert_depth(well_depth, hanging.well_unit, hanging.section_unit) + hanging.shift;
}

double well_depth(const WellHanging& hanging, double section_depth) {
    return convert_depth(section_depth - hanging.shift, hanging.section_unit, hanging.well_unit);
}

std::optional<double> top_depth(const SectionWell& well, std::string_view top) {
    const std::string key = name_key(top);
    for (const FormationTop& candidate : well.tops) {
        if (name_key(candidate.name) == key) {
            return candidate.depth;
        }
    }
    return std::nullopt;
}

WellHanging hang_well(const SectionWell& well, const SectionDatum& datum, DepthUnit section_unit,
                      const TopAliases& aliases) {
    WellHanging hanging{well.unit(), section_unit, 0.0};
    switch (datum.kind) {
        case DatumKind::Depth:
            break;
        case DatumKind::Top: {
            const std::string name = aliased_top_name(aliases, datum.top);
            const std::optional<double> depth = hung_top_depth(well, name);
            if (!depth) {
                throw UserError(well.file_name + " has no top named " + name + ".");
            }
            hanging.shift = -convert_depth(*depth, well.unit(), section_unit);
            break;
        }
        case DatumKind::Elevation:
            if (!well.elevation) {
                throw UserError(well.file_name + " states no reference elevation (" +
                                std::string(reference_elevation_items()) + ").");
            }
            hanging.shift = -convert_depth(well.elevation->value, well.unit(), section_unit);
            break;
    }
    return hanging;
}

HungWells hang_wells(std::vector<SectionWell> wells, const SectionDatum& datum,
                     DepthUnit section_unit, bool leave_out, const TopAliases& aliases) {
    HungWells hung;
    for (SectionWell& well : wells) {
        try {
            hung.hangings.push_back(hang_well(well, datum, section_unit, aliases));
        } catch (const UserError& error) {
            if (!leave_out) {
                throw;
            }
            hung.notes.push_back(
                {well.file_name, std::string("Left out of the section: ") + error.what()});
            continue;
        }
        hung.wells.push_back(std::move(well));
    }
    return hung;
}

}  // namespace strata
