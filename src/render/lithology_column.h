#pragma once
// A lithology track's column, the same rule for every PDF page, HTML segment, preview and section
// column: each interval a rectangle across the track in its rock's pattern on its colour, the
// interval boundaries as thin lines exactly where the vertical scale puts them, and the rock's name
// centred in each interval tall enough to hold it.

#include <span>
#include <string>

#include "common/note.h"
#include "config/fill_patterns.h"
#include "las/las_dataset.h"
#include "plot/figure.h"
#include "render/track_columns.h"
#include "render/track_panel.h"
#include "render/track_preparation.h"

namespace strata {

// Whether `track` draws a lithology column instead of a curve.
bool is_lithology_track(const PreparedTrack& track);

// The prepared track of a lithology request: its intervals from the table it carries, or from
// the codes or cutoffs on its curve over every station, and the pattern of each rock they name
// from `patterns` (on the rock's colour unless the source turns it off); limits 0 to 1, no
// samples.
PreparedTrack prepared_lithology_track(std::span<const double> depth, const TrackCurve& track,
                                       const PatternLibrary& patterns);

// "Lithology", or "Lithology  (GR)" for a column drawn from a curve.
std::string lithology_title(const PreparedTrack& track);

// Adds to `axes` (the track's panel at `place`) the intervals that reach into the panel's depths
// and their boundaries.
void add_lithology_column(plot::Axes& axes, const PreparedTrack& track, const PanelPlace& place);

// Adds to `figure` the names of the intervals of every lithology track of `tracks` whose part in
// the panel at `place` (place.position not used) is tall enough to hold them.
void add_lithology_names(plot::Figure& figure, std::span<const PreparedTrack> tracks,
                         const PanelPlace& place, const TrackColumns& columns);

// Adds to `notes`, once per code in the order the stations meet them, each value of the code
// curve of `track` at the stations of `selection` that its table does not map: "code 7 at 12
// stations is not in the lithology table; left blank."
void note_unmapped_codes(Notes& notes, const LasDataSet& well, const PreparedTrack& track,
                         std::span<const std::size_t> selection);

// The HTML header cell of a lithology track.
std::string lithology_header_cell(const PreparedTrack& track);

}  // namespace strata
