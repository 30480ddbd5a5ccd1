#pragma once
// The rules a plot request must meet for the open well, each with its one sentence. The Plot
// command checks the request it built from the form with validate_request; the companion file
// code checks a file's members by the same rules in the file's own order.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/las_inspection.h"
#include "config/plot_request.h"

namespace strata {

// "Depth interval must be within {min}–{max}." unless both are finite and
// depth_min <= start < end <= depth_max (depths as %.12g).
void check_depth_interval(double start, double end, const LasInspection& well);

// "Saved depth units differ from the selected LAS file." when the units differ.
void check_depth_unit(DepthUnit requested, DepthUnit well_unit);

// "Invalid geological vertical scale for depth units {unit}" unless `number` is a scale of the
// unit's family; nothing (a value that is no whole number) fails too.
void check_vertical_scale(DepthUnit unit, std::optional<std::int64_t> number);

// "Select between one and six tracks." unless 1 <= count <= MAX_TRACKS; nothing (no list) fails.
void check_track_count(std::optional<std::size_t> count);

// "Track {n} curve not found in LAS: {curve}" unless a plottable curve has that name, ASCII
// letter case aside. `number` counts from 1.
void check_track_curve(std::size_t number, const std::string& curve,
                       const std::vector<std::string>& curves);

// "Track {n}: resistivity requires a logarithmic scale." and
// "Track {n}: gamma requires a linear scale." when the preset's scale is not the track's.
void check_track_preset(std::size_t number, const TrackRequest& track);

// A track's own limits, when it has them: "Track {n} limits must be two different finite
// numbers.", "Track {n} limits are allowed only with type auto." (a preset keeps its fixed
// limits), "Track {n} limits must be above zero on a log scale.", "Track {n} limits are too
// close together or too far apart to draw." (their difference no number, or under a part in a
// billion of their size on the track's scale), in that order.
void check_track_limits(std::size_t number, const TrackRequest& track);

// "Track {n} has more than three overlays." beyond MAX_OVERLAYS.
void check_overlay_count(std::size_t number, std::size_t count);

// "Track {n} overlay {k} curve not found in LAS: {curve}", matched as a track's curve is.
// `index` counts from 1.
void check_overlay_curve(std::size_t number, std::size_t index, const std::string& curve,
                         const std::vector<std::string>& curves);

// An overlay's limits, when it has them: "Track {n} overlay {k} limits must be two different
// finite numbers.", "Track {n} overlay {k} limits must be above zero on a log scale." and
// "Track {n} overlay {k} limits are too close together or too far apart to draw.", the overlay's
// own horizontal scale deciding, else the track's.
void check_overlay_limits(std::size_t number, std::size_t index, const OverlayRequest& overlay,
                          HorizontalScale track_scale);

// One side of a fill (`end` is "from" or "to"): "Track {n} fill {k} {end} curve not in the
// track: {curve}" unless it names the track's curve or an overlay's (ASCII letter case aside);
// "Track {n} fill {k} {end} value must be a finite number."
void check_fill_side(std::size_t number, std::size_t index, std::string_view end,
                     const FillSide& side, const TrackRequest& track);

// "Track {n} fill {k} {end} value must be above zero on a log scale." for a value side that lies
// on a logarithmic scale: that of the curve at the other side, or of the main curve when the other
// side is no curve. Checked after both sides.
void check_fill_values_on_scale(std::size_t number, std::size_t index, const FillRequest& fill,
                                const TrackRequest& track);

// "Track {n} fill {k} opacity must be a number from 0 to 1."
void check_fill_opacity(std::size_t number, std::size_t index, double opacity);

// "Track {n} width must be a number of inches, at least 0.5." unless the width is finite and at
// least LEAST_TRACK_WIDTH_IN (track_layout.h).
void check_track_width(std::size_t number, double width_in);

// "Paper roll width must be a number of inches from 8.5 to 44." for a roll outside
// LEAST_ROLL_WIDTH_IN..WIDEST_ROLL_WIDTH_IN (sheet.h); a cut sheet always passes.
void check_paper(const Paper& paper);

// "Track {n} does not fit the {W} in log column of {paper} paper: the tracks up to it need {X} in
// with their gaps." for the first track beyond the column of the paper's sheet
// (first_track_beyond_column; widths as %.4g). `paper` must pass check_paper. A depth column of
// its own takes its width from the column too.
void check_track_widths_fit(const std::vector<TrackRequest>& tracks, const Paper& paper,
                            DepthTrack depth_track = DepthTrack::LeftOfFirst);

// "Top {k} name must be non-empty text." (white space alone is empty) and "Top {k} depth must
// be a finite number."; a top outside the plotted interval is valid. `index` counts from 1.
void check_formation_top_name(std::size_t index, const std::string& name);
void check_formation_top_depth(std::size_t index, double depth);

// Every rule above in that order, for a request built by the Plot command: the interval, unit,
// vertical scale and track count, then each track whole (curve, preset, limits, the overlay
// count, each overlay's curve and limits, each fill's from, to and opacity, the width) before the
// next, then each top's name and depth, then the paper and whether the tracks fit its column.
// Throws UserError with the first failure's sentence.
void validate_request(const PlotRequest& request, const LasInspection& well);

}  // namespace strata
