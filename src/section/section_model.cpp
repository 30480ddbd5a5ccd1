#include "section/section_model.h"

#include <utility>

#include "common/user_error.h"
#include "section/column_gaps.h"
#include "section/section_surveys.h"
#include "section/section_tops.h"
#include "section/top_aliases.h"
#include "section/tops_table.h"

namespace strata {

namespace {

VerticalScale section_scale(const SectionRequest& request, DepthUnit unit) {
    const int number = request.vertical_scale.value_or(default_vertical_scale(unit));
    const VerticalScale* scale = find_vertical_scale(unit, number);
    if (scale == nullptr) {
        throw UserError("The vertical scale " + std::to_string(number) + " is not one of the " +
                        std::string(vertical_scale_family(unit)) + " scales of " +
                        std::string(depth_unit_text(unit)) + ".");
    }
    return *scale;
}

std::string datum_words(const SectionDatum& datum) {
    return datum.kind == DatumKind::Top ? "the top " + datum.top
                                        : std::string(datum_kind_text(datum.kind));
}

}  // namespace

SectionModel build_section(const SectionRequest& request, const SectionWellReader& read_well,
                           std::optional<double> gap_total_inches) {
    check_section_well_count(request.wells.size());
    std::vector<SectionWell> wells;
    wells.reserve(request.wells.size());
    for (const std::filesystem::path& path : request.wells) {
        wells.push_back(read_well(path));
    }
    const TopAliases aliases =
        request.alias_table ? read_top_aliases(*request.alias_table) : TopAliases{};
    const std::vector<TableTop> table =
        request.tops_table ? read_tops_table(*request.tops_table) : std::vector<TableTop>{};
    TableTops table_tops = assign_section_tops(wells, table, aliases);
    const Notes survey_notes = add_section_surveys(wells, request);

    SectionModel model;
    model.name = section_name(request);
    model.datum = request.datum;
    if (model.datum.kind == DatumKind::Top) {
        model.datum.top = aliased_top_name(aliases, model.datum.top);
    }
    model.depth_unit = request.depth_unit.value_or(wells.front().unit());
    model.scale = section_scale(request, model.depth_unit);
    model.notes = std::move(table_tops.notes);
    model.notes.insert(model.notes.end(), survey_notes.begin(), survey_notes.end());

    HungWells hung = hang_wells(std::move(wells), model.datum, model.depth_unit,
                                request.leave_out_unhung, aliases);
    model.notes.insert(model.notes.end(), hung.notes.begin(), hung.notes.end());
    if (hung.wells.size() < MIN_SECTION_WELLS) {
        throw UserError("Only " + std::to_string(hung.wells.size()) + " of the wells can hang on " +
                        datum_words(model.datum) + "; a section needs " +
                        std::to_string(MIN_SECTION_WELLS) + ".");
    }
    model.window = section_window(request.above, request.below, hung.wells, hung.hangings);
    model.gaps_inches = column_gaps(request.spacing, hung.wells, gap_total_inches);
    model.lines = correlation_lines(hung.wells, hung.hangings, table_tops.colors);
    if (request.zone) {
        ZoneShading zone = *request.zone;
        zone.top = aliased_top_name(aliases, zone.top);
        zone.base = aliased_top_name(aliases, zone.base);
        model.zone = zone_polygons(hung.wells, hung.hangings, zone);
    }
    for (std::size_t i = 0; i < hung.wells.size(); ++i) {
        std::optional<DepthSpan> shown =
            shown_well_span(hung.wells[i], hung.hangings[i], model.window);
        if (!shown) {
            model.notes.push_back({hung.wells[i].file_name,
                                   "Holds no data in the window of depth; its column is blank."});
        }
        model.columns.push_back({std::move(hung.wells[i]), hung.hangings[i], shown});
    }
    return model;
}

}  // namespace strata
