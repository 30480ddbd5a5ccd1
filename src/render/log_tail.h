#pragma once
// The end of a log, after its last station: a line naming the depth where the log ends, then
// the track headers repeated (titles or curve rows over each track's top scale), so that the
// scales are at hand at the bottom of a long log. Laid out as one block whose height is known
// before the pages are divided; the PDF draws it below the last plot area (or on a page of its
// own) and the HTML page after its last segment.

#include <span>
#include <string>

#include "common/note.h"
#include "config/heading_fields.h"
#include "config/sheet.h"
#include "las/las_dataset.h"
#include "plot/figure.h"
#include "render/prepared_log.h"
#include "render/track_columns.h"
#include "render/track_preparation.h"

namespace strata {

struct LogTail {
    // Where the log reaches the well's last station: "TD {depth} {unit}" when the file states a
    // total depth (the first number of stated_total_depths: the logger's first) at that station,
    // "TD {depth} {unit} · last station {end} {unit}" when it states another, else "Last station
    // {end} {unit}". A log that ends above it: "End of log {end} {unit}".
    std::string end_line;
    double height_in = 0.0;  // from the plot area's bottom edge to the block's bottom, 0.05 steps
};

// The tail of `well` drawn as `log`, its total depth read from the total-depth fields of
// `fields`; its height is log_tail_height_in of the log's tracks.
LogTail log_tail(const LasDataSet& well, const PreparedLog& log, const HeadingFields& fields);
// The total depths the file states in a form that is not a number ("9812'"), which the end line
// cannot use: one note "total depth" naming them and what the end line takes instead; else none.
Notes log_tail_notes(const LasDataSet& well, const HeadingFields& fields);
double log_tail_height_in(std::span<const PreparedTrack> tracks);

// Adds `tail` to `figure`, its top at the plot area's bottom edge `top_in` inches above the
// figure's bottom: the end line at the log column's left, then every track's strip in its column.
void add_log_tail(plot::Figure& figure, const LogTail& tail, std::span<const PreparedTrack> tracks,
                  const TrackColumns& columns, const Sheet& sheet, double top_in);

// The same block for the HTML page: the end line, the row of track cells `cells` and the scale
// strip of the tracks (its ids starting with "t-").
std::string log_tail_html(const LogTail& tail, std::string_view cells,
                          const std::vector<PreparedTrack>& tracks, const TrackColumns& columns);

}  // namespace strata
