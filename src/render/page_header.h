#pragma once
// The compact header atop every later page of a long log, so that a loose page tells its curves
// and scales: over each track one line per curve (track_header.h's rows), the value at the left
// edge at the left, the curve's name centred and the value at the right edge at the right, all in
// the curve's colour, the main curve nearest the plot area. The plot area starts that much lower.

#include <span>

#include "config/sheet.h"
#include "plot/figure.h"
#include "render/track_columns.h"
#include "render/track_preparation.h"

namespace strata {

// Inches the header takes above the plot area: its lines, in steps of 0.05 in.
double page_header_height_in(std::span<const PreparedTrack> tracks);

// Inches from a later page's top to its plot area: the sheet's later_top_in and the header below.
double later_plot_top(const Sheet& sheet, std::span<const PreparedTrack> tracks);

// Adds the header of every track to `figure`, its lowest line just above the plot area's top
// edge at `plot_top_in` inches from the figure's bottom.
void add_page_header(plot::Figure& figure, std::span<const PreparedTrack> tracks,
                     const TrackColumns& columns, double plot_top_in);

}  // namespace strata
