#pragma once
// The steps from a well and a plot request to the effective interval and one prepared track per
// track request; prepare_log (prepared_log.h) runs them in their order for both writers.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/plot_request.h"
#include "render/pattern_fill.h"
#include "las/las_dataset.h"

namespace strata {

// A curve drawn across a track over its main curve, on its own horizontal scale.
struct PreparedOverlay {
    OverlayRequest request;  // names the curve; colour, dash and limits as asked
    std::vector<double> samples;
    HorizontalScale horizontal_scale = HorizontalScale::Linear;  // the request's, or the track's
    CurveLimits limits;  // the request's, the main curve's, or the curve's own extremes
    std::string units;
};

// A track request with what the well gives it: the request names the curve, preset, colour, dash
// and fills; a track without optional members draws as a one-curve track.
struct PreparedTrack {
    TrackRequest request;
    std::vector<double> samples;  // every station of the curve, NaN where NULL; not cut
    HorizontalScale horizontal_scale = HorizontalScale::Linear;  // forced by the preset
    // Left below right unless the request gives limits of its own, whose left may be the greater
    // (a reversed scale).
    CurveLimits limits;
    std::string units;                      // the curve's unit text, possibly empty
    std::vector<PreparedOverlay> overlays;  // one per overlay request, in its order
    // Set by prepare_tracks on every track of a log in which any track has extras: all of them
    // then show their header in the same row form.
    bool in_row_form = false;
    // A lithology track's intervals, sorted by top (lithology_column.h); empty for a curve track.
    std::vector<LithologyInterval> lithology;
    TrackGrid grid = TrackGrid::Ticks;  // the log's ruling, set by prepare_log
    // The tile of each fill drawn with a pattern, one per fill (none for the others).
    std::vector<FillTile> fill_patterns;
    // A lithology track's pattern of each rock its intervals name, in the order first named.
    std::vector<FillTile> lithology_patterns;
};

// Whether a request's own limits are in force: it gives them and its preset is Auto.
bool has_own_limits(const TrackRequest& request);
// The dash of a track's main curve and of an overlay: the one its request asks for, solid
// without.
LineDash main_curve_dash(const PreparedTrack& track);
LineDash overlay_dash(const PreparedOverlay& overlay);

// Whether a track uses any optional member.
bool has_curve_extras(const PreparedTrack& track);
// Whether a track shows a header row per curve instead of its title: it has extras, or another
// track of its log has.
bool shows_curve_rows(const PreparedTrack& track);

struct DepthInterval {
    double start = 0.0;
    double end = 0.0;
};

// A track request with the well's curve it names (first half of the preparation).
struct TrackCurve {
    TrackRequest track;
    const LasCurve* curve = nullptr;  // into the LasDataSet, which must outlive it; null for a table
    std::vector<const LasCurve*> overlays;  // one per overlay request, in its order
};

// The request's depth_start and depth_end.
DepthInterval requested_interval(const PlotRequest& request);

// Throws UserError "Depth end must be greater than depth start." unless start < end (NaN fails),
// then "No LAS samples in selected depth interval." when no finite depth lies in [start, end].
void check_interval(std::span<const double> depth, const DepthInterval& requested);

// Looks up each track's curve and its overlays' curves by mnemonic, in track order; a missing one
// raises the LAS lookup error.
std::vector<TrackCurve> look_up_track_curves(const LasDataSet& well, const PlotRequest& request);

// The requested interval trimmed to the first and last stations where a track has data; as
// requested when every track is a lithology column from a table (no curve to trim by).
DepthInterval trim_track_curves(std::span<const double> depth,
                                const std::vector<TrackCurve>& tracks,
                                const DepthInterval& requested);

// Whether two curves' units are of one family, so that they can share a scale: the same unit
// text, blanks around it and letter case aside, and not empty.
bool share_unit_family(std::string_view a, std::string_view b);

// One PreparedTrack per track, limits taken over the stations within the effective interval. The
// preset forces the horizontal scale (forced_horizontal_scale). Limits given by the request are
// kept as they are. An overlay without them shares the main curve's limits when both curves share
// a unit family and the overlay is on the track's scale (a second resistivity on one resistivity
// scale); otherwise it has the automatic limits of its own curve on its own scale (the track's
// unless it names one); throws UserError "Track {n} overlay {k} curve {X}
// has no valid values in the depth interval." when there are none to take them from.
std::vector<PreparedTrack> prepare_tracks(std::span<const double> depth,
                                          const std::vector<TrackCurve>& tracks,
                                          const DepthInterval& effective);

// (effective_start, effective_end): the least and greatest finite depth within [requested_start,
// requested_end] at which at least one curve has a finite sample. Throws UserError "No valid
// measurements in the requested depth interval for the selected curves." when none (also with no
// curves) and "Only one depth station has valid data; a depth interval is required to plot." when
// the two are equal.
std::pair<double, double> trim_null_edges(
    std::span<const double> depth, const std::vector<std::span<const double>>& selected_curves,
    double requested_start, double requested_end);

// Horizontal limits of a track: the preset's (preset_limits), otherwise the extremes of
// the finite (on a log scale: positive) values, pulled in to a quarter of the largest double, a
// constant (on a log scale: one logarithm) widened by 5 % of its size (1.0 at zero). Throws
// UserError "Selected curve has no valid values in the depth interval." or "Logarithmic horizontal
// scale requires a positive lower limit."
CurveLimits horizontal_limits(std::span<const double> values, RangePreset preset,
                              HorizontalScale horizontal_scale);

}  // namespace strata
