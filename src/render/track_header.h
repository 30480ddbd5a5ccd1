#pragma once
// The header of a track of several curves (or of one curve with its own limits, colour or dash):
// one row per curve above the track's top scale, the main curve nearest the scale, each row in
// its curve's colour with the curve's name and unit centred over a stroke of its dash, the value
// at the left edge at the left and the value at the right edge at the right. The first PDF page
// and the HTML scale strip draw the same rows; a log whose rows reach higher than the first page
// leaves room for starts its plot area lower.

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "plot/figure.h"
#include "render/track_columns.h"
#include "render/track_preparation.h"

namespace strata {

struct CurveHeaderRow {
    std::string title;  // "{curve}  ({units})", or the mnemonic alone
    std::string left;   // the value at the left edge, %.6g
    std::string right;  // the value at the right edge
    plot::Color color;
    plot::Dash dash = plot::Dash::Solid;
    CurveLimits limits;  // the edge values the two texts show
    bool scaled = true;  // false for a column without a horizontal scale: title alone, no sample
};

// A header text fitted into `room_pt`: the text, and the font it is drawn in.
struct FittedText {
    std::string text;
    plot::Font font;
};
// An edge value in the room beside its row's dash sample: %.6g at 6.5 pt, else fewer significant
// digits (down to 3), else a smaller type (down to 5 pt), so that it never runs into the sample.
FittedText fitted_edge_value(double value, double room_pt);
// A curve's title in `room_pt` at 7.5 pt bold, its end replaced by an ellipsis when too long.
FittedText fitted_title(const std::string& title, double room_pt);

// The rows of the track at `position`, main curve first; none for a track without extras
// (shows_curve_rows), which keeps its title.
std::vector<CurveHeaderRow> curve_header_rows(const PreparedTrack& track, int position);
// The same rows for any track: a track without extras has the one row of its main curve; a
// lithology column has one unscaled row of its title in black.
std::vector<CurveHeaderRow> track_curve_rows(const PreparedTrack& track, int position);

// How far above the top edge of the tracks the highest row reaches, in points; 0 when no track
// has rows.
double curve_header_reach_pt(std::span<const PreparedTrack> tracks);

// Adds every track's rows to `figure` above the tracks' top edge at `top_in` inches from the
// figure's bottom.
void add_curve_headers(plot::Figure& figure, std::span<const PreparedTrack> tracks,
                       const TrackColumns& columns, double top_in);

// Inches from the first page's top to its plot area: the sheet's first_top_in, or more (in steps
// of 0.05 in) when the rows would reach the page's header.
double first_plot_top(const Sheet& sheet, std::span<const PreparedTrack> tracks);

// Height of the HTML scale strip: SCALE_STRIP_HEIGHT_IN, or more (in steps of 0.05 in) when the
// rows need it.
double scale_strip_height_in(std::span<const PreparedTrack> tracks);

}  // namespace strata
