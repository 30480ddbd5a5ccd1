#pragma once
// The gaps between neighbouring columns of a section, in inches of paper: all the fixed gap, or
// in proportion to the distance between the wells, scaled so that they add up to the width given
// for them, none narrower than the least gap.

#include <optional>
#include <vector>

#include "section/section_request.h"
#include "section/section_well.h"

namespace strata {

// The distances in metres between neighbouring wells: by map position when every well states
// X and Y, else along the great circle when every well states LATI and LONG. Throws UserError
// "{file} states no coordinates (X and Y, or LATI and LONG) for proportional spacing." naming
// the first well that lacks both, or "The wells do not all state one kind of coordinates: {file}
// states X and Y alone, {file} LATI and LONG alone." when neither pair is common to all.
std::vector<double> neighbour_distances(const std::vector<SectionWell>& wells);

// One gap per pair of neighbours. Fixed: each `spacing.gap_inches`. Proportional: the distances
// scaled to add up to `total_inches` (default: the fixed gap times the number of gaps), a gap
// below the least gap raised to it and the others scaled down to keep the total (so the total
// grows only when the least gaps alone exceed it); wells at one place are all the least gap.
std::vector<double> column_gaps(const ColumnSpacing& spacing, const std::vector<SectionWell>& wells,
                                std::optional<double> total_inches = std::nullopt);

}  // namespace strata
