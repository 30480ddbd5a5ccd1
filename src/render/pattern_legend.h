#pragma once
// The legend of the patterns a log uses: a framed swatch and the name of each, laid in rows
// across a box of the page. Drawn on the first PDF page and at the top of the HTML page.

#include <span>
#include <string>
#include <vector>

#include "plot/figure.h"
#include "render/pattern_fill.h"
#include "render/track_preparation.h"

namespace strata {

using LegendEntry = FillTile;

// Inches of one entry across and of one row down.
inline constexpr double LEGEND_ENTRY_WIDTH_IN = 1.45;
inline constexpr double LEGEND_ROW_HEIGHT_IN = 0.3;

// The patterns of the tracks' lithology columns and fills, each title once, in the order the
// tracks, their rocks and their fills come.
std::vector<LegendEntry> fill_legend_entries(std::span<const PreparedTrack> tracks);

// Rows the legend of `count` entries needs in a box `width_in` wide (at least one entry a row).
int legend_rows(std::size_t count, double width_in);

// Draws the legend with its top-left corner `left_in` from the figure's left edge and `top_in`
// below its top edge, in rows of entries as many as `width_in` holds.
void add_pattern_legend(plot::Figure& figure, std::span<const LegendEntry> entries, double left_in,
                        double top_in, double width_in);

// The legend as a figure of its own, `width_in` wide and as high as its rows, the entries from
// `left_in` across `legend_width_in` (the HTML page's block, a sheet of swatches).
plot::Figure pattern_legend_figure(std::span<const LegendEntry> entries, double width_in,
                                   double left_in, double legend_width_in, double dpi);

}  // namespace strata
