#include "render/edge_markers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace strata {

namespace {

using plot::POINTS_PER_INCH;
constexpr double BAR_WIDTH_PT = 2.0;
constexpr double TICK_LENGTH_PT = 5.0;
constexpr double TICK_WIDTH_PT = 1.0;
// Above the curves, so that a bar is seen where the clipped line runs along the edge.
constexpr int MARKER_ZORDER = 4;
// Limits are often a curve's own extremes: a value on the edge, give or take the rounding of the
// place, is inside.
constexpr double EDGE_TOLERANCE = 1e-9;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

double scaled(plot::AxisScale scale, double v) {
    if (scale == plot::AxisScale::Log) {
        return v > 0 ? std::log10(v) : -INF;
    }
    return v;
}

// The place of `value` across the track, 0 at the left edge and 1 at the right; infinite for a
// value <= 0 on a log scale, NaN for a missing one.
double place_of(const plot::HorizontalMap& map, double value) {
    if (!std::isfinite(value)) {
        return NaN;
    }
    const double left = scaled(map.scale, map.left);
    const double right = scaled(map.scale, map.right);
    return (scaled(map.scale, value) - left) / (right - left);
}

TrackEdge edge_of_place(double place) {
    if (place < -EDGE_TOLERANCE) {
        return TrackEdge::Left;
    }
    if (place > 1.0 + EDGE_TOLERANCE) {
        return TrackEdge::Right;
    }
    return TrackEdge::None;  // NaN too
}

// The depth where the straight line from station `inside` to station `beyond` crosses the edge
// at place `edge`; where the line is not drawn at all (an infinite place), the drawn station.
double crossing_depth(std::span<const double> places, std::span<const double> depths,
                      std::size_t inside, std::size_t beyond, double edge) {
    const double from = places[inside];
    const double to = places[beyond];
    double t = (edge - from) / (to - from);
    if (!std::isfinite(t)) {
        t = std::isfinite(from) ? 0.0 : 1.0;
    }
    t = std::clamp(t, 0.0, 1.0);
    return depths[inside] + t * (depths[beyond] - depths[inside]);
}

plot::LineSeries marker_line(const plot::Color& color, double width_pt) {
    plot::LineSeries line;
    line.color = color;
    line.width_pt = width_pt;
    line.zorder = MARKER_ZORDER;
    line.clip = true;
    line.x_map = plot::HorizontalMap{plot::AxisScale::Linear, 0.0, 1.0};
    return line;
}

void append_stroke(plot::LineSeries& line, double x0, double y0, double x1, double y1) {
    if (!line.x.empty()) {
        line.x.push_back(NaN);
        line.y.push_back(NaN);
    }
    line.x.insert(line.x.end(), {x0, x1});
    line.y.insert(line.y.end(), {y0, y1});
}

}  // namespace

TrackEdge edge_passed(const plot::HorizontalMap& map, double value) {
    return edge_of_place(place_of(map, value));
}

StationsOffTrack stations_off_track(std::span<const double> values,
                                    const plot::HorizontalMap& map) {
    StationsOffTrack off;
    for (const double v : values) {
        switch (edge_passed(map, v)) {
            case TrackEdge::Left:
                ++off.left;
                break;
            case TrackEdge::Right:
                ++off.right;
                break;
            case TrackEdge::None:
                break;
        }
    }
    return off;
}

void add_edge_markers(plot::Axes& axes, std::span<const double> values,
                      std::span<const double> depths, const plot::HorizontalMap& map,
                      const plot::Color& color, double track_width_in) {
    const std::size_t n = std::min(values.size(), depths.size());
    std::vector<double> places(n);
    for (std::size_t i = 0; i < n; ++i) {
        places[i] = std::isfinite(depths[i]) ? place_of(map, values[i]) : NaN;
    }
    const double width_pt = track_width_in * POINTS_PER_INCH;
    const double bar_inset = BAR_WIDTH_PT / 2.0 / width_pt;
    const double tick_length = TICK_LENGTH_PT / width_pt;
    plot::LineSeries bars = marker_line(color, BAR_WIDTH_PT);
    plot::LineSeries ticks = marker_line(color, TICK_WIDTH_PT);
    for (std::size_t first = 0; first < n;) {
        const TrackEdge edge = edge_of_place(places[first]);
        std::size_t last = first;
        while (last + 1 < n && edge_of_place(places[last + 1]) == edge) {
            ++last;
        }
        if (edge != TrackEdge::None) {
            const double at = edge == TrackEdge::Left ? 0.0 : 1.0;
            // A neighbour with a place (NaN only where the line is broken or has no value)
            // is where the line comes from.
            const double top = first > 0 && !std::isnan(places[first - 1])
                                   ? crossing_depth(places, depths, first - 1, first, at)
                                   : depths[first];
            const double bottom = last + 1 < n && !std::isnan(places[last + 1])
                                      ? crossing_depth(places, depths, last + 1, last, at)
                                      : depths[last];
            if (top != bottom) {
                const double x = edge == TrackEdge::Left ? bar_inset : 1.0 - bar_inset;
                append_stroke(bars, x, top, x, bottom);
            } else {
                const double inward = edge == TrackEdge::Left ? tick_length : 1.0 - tick_length;
                append_stroke(ticks, at, top, inward, top);
            }
        }
        first = last + 1;
    }
    for (plot::LineSeries* line : {&bars, &ticks}) {
        if (!line->x.empty()) {
            axes.lines.push_back(std::move(*line));
        }
    }
}

}  // namespace strata
