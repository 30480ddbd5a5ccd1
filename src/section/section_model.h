#pragma once
// The model of a correlation section, computed once for every drawing of it: its wells as
// columns left to right, each hung on the datum with the part of its data the window shows, the
// gaps between the columns, the correlation lines and zone polygons, and what was tolerated.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/note.h"
#include "config/vertical_scales.h"
#include "section/correlation_lines.h"
#include "section/section_request.h"
#include "section/section_well.h"
#include "section/section_window.h"
#include "section/well_hanging.h"

namespace strata {

struct SectionColumn {
    SectionWell well;
    WellHanging hanging;
    std::optional<DepthSpan> shown;  // the well's own depths inside the window; none: blank
};

struct SectionModel {
    std::string name;
    SectionDatum datum;  // its top named as the alias table merges it
    DepthUnit depth_unit = DepthUnit::Feet;
    VerticalScale scale;
    DepthSpan window;  // on the section's axis: downward, the datum at zero
    std::vector<SectionColumn> columns;
    std::vector<double> gaps_inches;  // between column i and i + 1
    std::vector<CorrelationLine> lines;
    std::vector<ZonePolygon> zone;
    Notes notes;  // subject the well's file name, or a tops table's well cell
};

// Reads a well (read_section_well by default); a seam for tests and for callers holding data.
using SectionWellReader = std::function<SectionWell(const std::filesystem::path&)>;

// The section `request` describes. Throws UserError, in this order: the well count
// (check_section_well_count); a well's reading; the alias table and tops table's sentences; a
// well's survey (add_section_surveys); the
// vertical scale "The vertical scale {n} is not one of the {family} scales of {unit}."; a well
// that cannot hang (unless left out); "Only {n} of the wells can hang on {datum}; a section needs
// 2." when leaving out leaves fewer; the window's sentences; proportional spacing's sentences.
// `gap_total_inches` is the width proportional gaps share (column_gaps).
SectionModel build_section(const SectionRequest& request,
                           const SectionWellReader& read_well = read_section_well,
                           std::optional<double> gap_total_inches = std::nullopt);

}  // namespace strata
