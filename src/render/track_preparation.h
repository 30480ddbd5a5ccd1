#pragma once
// From a well and the plot settings to the effective interval and one prepared track per track
// setting. The renderers run the steps in their own order:
//   PDF:  requested_interval, resolve_vertical_scale, check_interval, look_up_track_curves,
//         trim_track_curves, (status), prepare_tracks
//   HTML: resolve_vertical_scale, requested_interval, check_interval, look_up_track_curves,
//         trim_track_curves, prepare_tracks

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "config/plot_settings.h"
#include "las/las_dataset.h"

namespace strata {

struct TrackInfo {
    std::string curve;                 // mnemonic as the track setting names it
    std::vector<double> samples;       // every station of the curve, NaN where NULL; not cut
    std::string xscale;                // "linear" or "log"
    std::pair<double, double> limits;  // lower < upper: the panel's horizontal extent
    std::string units;                 // the curve's unit text, possibly empty
    std::string kind;                  // range preset: "auto", "res" or "gamma"
};

struct DepthInterval {
    double start = 0.0;
    double end = 0.0;
};

// A track setting with the well's curve it names (first half of the preparation).
struct TrackCurve {
    TrackSetting setting;
    const LasCurve* curve = nullptr;  // points into the LasDataSet, which must outlive it
};

// `depth_start` and `depth_end` as doubles. Throws UserError when missing or no number.
DepthInterval requested_interval(const PlotSettings& settings);

// Throws UserError "Depth end must be greater than depth start." unless start < end (NaN fails),
// then "No LAS samples in selected depth interval." when no finite depth lies in [start, end].
void check_interval(std::span<const double> depth, const DepthInterval& requested);

// Looks up each track's curve by mnemonic, in track order; a missing one raises the LAS lookup
// error.
std::vector<TrackCurve> look_up_track_curves(const LasDataSet& well, const PlotSettings& settings);

// The requested interval trimmed to the first and last stations where a track has data.
DepthInterval trim_track_curves(std::span<const double> depth,
                                const std::vector<TrackCurve>& tracks,
                                const DepthInterval& requested);

// One TrackInfo per track, limits taken over the stations within the effective interval. The
// presets fix the horizontal scale: "res" is log, "gamma" linear, "auto" the track's own.
std::vector<TrackInfo> prepare_tracks(std::span<const double> depth,
                                      const std::vector<TrackCurve>& tracks,
                                      const DepthInterval& effective);

// (effective_start, effective_end): the least and greatest finite depth within [requested_start,
// requested_end] at which at least one curve has a finite sample. Throws UserError "No valid
// measurements in the requested depth interval for the selected curves." when none (also with no
// curves) and "Only one depth station has valid data; a depth interval is required to plot." when
// the two are equal.
std::pair<double, double> _trim_null_edges(
    std::span<const double> depth, const std::vector<std::span<const double>>& selected_curves,
    double requested_start, double requested_end);

// Horizontal limits of a track: "res" 0.2..2000, "gamma" 0..200, otherwise the extremes of the
// finite (on "log": positive) values, a constant widened by 5 % of its size (1.0 at zero).
// Throws UserError "Selected curve has no valid values in the depth interval." or
// "Logarithmic horizontal scale requires a positive lower limit."
std::pair<double, double> _limits(std::span<const double> values, const std::string& setting,
                                  const std::string& scale);

}  // namespace strata
