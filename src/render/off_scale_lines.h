#pragma once
// Where a curve goes past its track's edges, drawn so that it stays readable: a wrapped curve
// continues from the opposite edge on its scale's next span, a backup draws the stretches off the
// scale again on a second scale. Places run across the track, 0 at the left edge and 1 at the
// right; a piece that crosses an edge is cut there at the depth interpolated linearly in place.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/plot_request.h"
#include "plot/figure.h"
#include "render/track_preparation.h"

namespace strata {

// A line in track places over depths, broken (NaN in both) where it is not drawn.
struct TrackLine {
    std::vector<double> places;
    std::vector<double> depths;
};

// The most spans a wrapped curve is followed beyond an edge; a place farther out is left to the
// edge markers, as a value that cannot be placed at all (<= 0 on a log scale) is.
inline constexpr double MOST_WRAP_TURNS = 20.0;

// The backup's limits: its own, or the curve's moved on by (factor - 1) spans, a span being
// right - left on a linear scale and the decades from left to right on a log one. Factor 2 gives
// 150-300 for 0-150, 2000-20000000 for 0.2-2000 and -0.15..-0.75 for a reversed 0.45..-0.15:
// the backup always continues beyond the right edge, in the direction the scale runs.
CurveLimits backup_limits(const BackupRequest& backup, const CurveLimits& limits,
                          HorizontalScale scale);

// The place of each value on `map`: NaN for a missing value, -infinity for a value <= 0 on a
// log scale.
std::vector<double> track_places(std::span<const double> values, const plot::HorizontalMap& map);

// The wrapped curve beyond the edges (places as track_places gives them): a piece in turn k (its
// places within k..k+1, k != 0) is drawn at place - k. A piece lying on a whole place belongs to
// the turn nearer the track. Places beyond MOST_WRAP_TURNS and pieces with a non-finite end are
// not drawn.
TrackLine wrapped_line(std::span<const double> places, std::span<const double> depths);

// The backup over the stretches where the curve (places on `map`) lies beyond an edge, each
// stretch from where the curve crosses the edge, placed on `backup` (the same kind of scale).
TrackLine backup_line(std::span<const double> places, std::span<const double> depths,
                      const plot::HorizontalMap& map, const plot::HorizontalMap& backup);

// How a curve is drawn past its edges, as its request asks.
struct OffScaleDrawing {
    std::optional<CurveLimits> backup;  // the backup's limits
    bool wrap = false;
};
// A main curve's backup is drawn only on fixed limits (its own or a preset's): limits taken from
// the curve's values hold them all, and its backup could never be drawn.
OffScaleDrawing main_curve_off_scale(const PreparedTrack& track);
bool has_fixed_limits(const PreparedTrack& track);
OffScaleDrawing overlay_off_scale(const PreparedOverlay& overlay);

// A note's sentence on stations off the track (ending "marked there.") with its end telling how
// `drawing` shows them: "drawn on from the opposite edge." or "drawn on the backup scale,
// 150 to 300."; unchanged without either.
std::string off_scale_sentence(std::string sentence, const OffScaleDrawing& drawing);

// The backup's colour: the curve's, halfway to white.
plot::Color backup_color(const plot::Color& curve);

// Adds to `axes` (a track `track_width_in` wide) what `curve` (drawn on `map`) needs past its
// edges: its wrap in the same colour at half the width, or its backup in the lighter tone and the
// curve's dash, and the edge markers (edge_markers.h). A wrapped curve has markers only where a
// value cannot be placed; a curve with a backup has the backup's markers instead of its own, and
// its own where a value cannot be placed. Without either, the curve's own markers.
void add_off_scale_lines(plot::Axes& axes, const plot::LineSeries& curve,
                         const plot::HorizontalMap& map, const OffScaleDrawing& drawing,
                         double track_width_in);

}  // namespace strata
