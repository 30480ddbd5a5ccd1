#pragma once
// Correlation lines between the columns of a section: for each top two wells share, a line from
// the left well at its top to the next well to the right that has it, on the section's depth axis.
// A line that passes over wells lacking the top is dashed. A shaded zone between two named tops
// is one polygon per such pair of wells.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/plot_request.h"
#include "section/section_well.h"
#include "section/well_hanging.h"

namespace strata {

struct CorrelationLine {
    std::string top;           // the name as the left well writes it
    std::size_t left = 0;      // column of the left well
    std::size_t right = 0;     // column of the right well, greater than left
    double left_depth = 0.0;   // the top on the section's axis, at the left well
    double right_depth = 0.0;  // at the right well
    bool dashed = false;       // passes over the wells between left and right, which lack it
    RgbColor color;

    bool operator==(const CorrelationLine&) const = default;
};

// The zone from `top` down to `base` between two wells that both hold both tops, its edges straight
// from one to the other. It is shaded in the gaps between the columns from left to right only:
// a well between them lacks one of its tops, and its curves stay clear of the shading.
struct ZonePolygon {
    std::size_t left = 0;
    std::size_t right = 0;
    double left_top = 0.0;
    double left_base = 0.0;
    double right_top = 0.0;
    double right_base = 0.0;
    bool spans_wells = false;  // passes over wells between left and right lacking a top of it
    RgbColor color;
    std::optional<std::string> pattern = std::nullopt;  // the zone's fill pattern key, if any

    bool operator==(const ZonePolygon&) const = default;
};

// The lines of every top shared by two wells, ordered by the left column, then by depth there.
// `colors` gives the colour of a name_key where the tops table chose one; others take top_color.
std::vector<CorrelationLine> correlation_lines(const std::vector<SectionWell>& wells,
                                               const std::vector<WellHanging>& hangings,
                                               const std::map<std::string, RgbColor>& colors = {});

// The zone's polygons, left to right; none when fewer than two wells hold both tops.
std::vector<ZonePolygon> zone_polygons(const std::vector<SectionWell>& wells,
                                       const std::vector<WellHanging>& hangings,
                                       const ZoneShading& zone);

}  // namespace strata
