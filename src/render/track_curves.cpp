#include "render/track_curves.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/ascii_case.h"
#include "common/user_error.h"
#include "render/curve_fill.h"
#include "render/edge_markers.h"
#include "render/graded_fill.h"
#include "render/off_scale_lines.h"
#include "render/plot_geometry.h"

namespace strata {

namespace {

constexpr double CURVE_WIDTH_PT = 0.8;

// Maps a value to where it counts linearly: its log10 on a log scale, itself on a linear one.
// Non-finite values, and zero or negative ones on a log scale, become NaN and so have no place
// across the track.
double on_scale(plot::AxisScale scale, double v) {
    if (!std::isfinite(v)) {
        return NAN;
    }
    if (scale == plot::AxisScale::Log) {
        return v > 0 ? std::log10(v) : NAN;
    }
    return v;
}

// The place of `value` across the track, 0 at the left edge and 1 at the right. A value far off
// the track is held a million track widths out: its shading is clipped at the edge all the same,
// and its corners stay numbers once turned into points.
double across(const plot::HorizontalMap& map, double value) {
    constexpr double FARTHEST_PLACE = 1e6;
    const double left = on_scale(map.scale, map.left);
    const double right = on_scale(map.scale, map.right);
    const double place = (on_scale(map.scale, value) - left) / (right - left);
    return std::isnan(place) ? place : std::clamp(place, -FARTHEST_PLACE, FARTHEST_PLACE);
}

struct CurveOfTrack {
    // Borrowed from the TrackInfo, which must outlive this object.
    const std::vector<double>* samples = nullptr;
    plot::HorizontalMap map;
};

std::optional<CurveOfTrack> curve_named(const PreparedTrack& track, const std::string& name) {
    if (ascii_equal_ignoring_case(track.request.curve, name)) {
        return CurveOfTrack{&track.samples, main_curve_map(track)};
    }
    for (const PreparedOverlay& overlay : track.overlays) {
        if (ascii_equal_ignoring_case(overlay.request.curve, name)) {
            return CurveOfTrack{&overlay.samples, overlay_map(overlay)};
        }
    }
    return std::nullopt;
}

CurveOfTrack fill_curve(const PreparedTrack& track, const FillSide& side) {
    std::optional<CurveOfTrack> curve = curve_named(track, side.curve);
    if (!curve) {
        throw UserError("A fill names the curve " + side.curve + ", which is not in the track of " +
                        track.request.curve + ".");
    }
    return *curve;
}

// The place of one side across the track at every station of `window`. A value lies on the
// scale of the curve at the other side, or of the main curve when the other side is none.
std::vector<double> side_places(const PreparedTrack& track, const FillSide& side,
                                const FillSide& other, const DataWindow& window) {
    std::vector<double> places(window.size(), NAN);
    switch (side.kind) {
        case FillSide::Kind::LeftEdge:
            places.assign(window.size(), 0.0);
            break;
        case FillSide::Kind::RightEdge:
            places.assign(window.size(), 1.0);
            break;
        case FillSide::Kind::Value: {
            const plot::HorizontalMap map = other.kind == FillSide::Kind::Curve
                                                ? fill_curve(track, other).map
                                                : main_curve_map(track);
            places.assign(window.size(), across(map, side.value));
            break;
        }
        case FillSide::Kind::Curve: {
            const CurveOfTrack curve = fill_curve(track, side);
            for (std::size_t i = 0; i < window.size(); ++i) {
                const std::size_t station = window.first + i;
                if (station < curve.samples->size()) {
                    places[i] = across(curve.map, (*curve.samples)[station]);
                }
            }
            break;
        }
    }
    return places;
}

// The curve whose value a graded fill's colour follows: its curve side, or the main curve.
FillSide graded_side(const PreparedTrack& track, const FillRequest& fill) {
    if (fill.from.kind == FillSide::Kind::Curve) {
        return fill.from;
    }
    if (fill.to.kind == FillSide::Kind::Curve) {
        return fill.to;
    }
    return FillSide{FillSide::Kind::Curve, track.request.curve, 0.0};
}

}  // namespace

plot::AxisScale axis_scale_of(HorizontalScale scale) {
    return scale == HorizontalScale::Log ? plot::AxisScale::Log : plot::AxisScale::Linear;
}

plot::Dash dash_of(LineDash dash) {
    switch (dash) {
        case LineDash::Dashed:
            return plot::Dash::Dashed;
        case LineDash::Dotted:
            return plot::Dash::Dotted;
        case LineDash::Solid:
            break;
    }
    return plot::Dash::Solid;
}

plot::Color main_curve_color(const PreparedTrack& track, int position) {
    if (track.request.color) {
        return color_of(*track.request.color);
    }
    return plot::Color::parse(std::string(PALETTE.at(static_cast<std::size_t>(position))));
}

plot::Color overlay_color(const PreparedTrack& track, int position, std::size_t overlay) {
    const PreparedOverlay& curve = track.overlays.at(overlay);
    if (curve.request.color) {
        return color_of(*curve.request.color);
    }
    const std::size_t next = (static_cast<std::size_t>(position) + 1 + overlay) % PALETTE.size();
    return plot::Color::parse(std::string(PALETTE[next]));
}

plot::HorizontalMap main_curve_map(const PreparedTrack& track) {
    return {axis_scale_of(track.horizontal_scale), track.limits.left, track.limits.right};
}

plot::HorizontalMap overlay_map(const PreparedOverlay& overlay) {
    return {axis_scale_of(overlay.horizontal_scale), overlay.limits.left, overlay.limits.right};
}

void add_track_curves(plot::Axes& axes, const PreparedTrack& track, int position,
                      std::span<const double> depth, const DataWindow& window,
                      double track_width_in) {
    const std::vector<double> depths = window_values(depth, window);
    for (std::size_t k = 0; k < track.request.fills.size(); ++k) {
        const FillRequest& fill = track.request.fills[k];
        const std::vector<double> from =
            broken_at_gaps(side_places(track, fill.from, fill.to, window), window);
        const std::vector<double> to =
            broken_at_gaps(side_places(track, fill.to, fill.from, window), window);
        if (!fill.gradient && !fill.pattern) {
            plot::ShadedArea area;
            area.polygons = fill_polygons(from, to, depths);
            area.color = color_of(fill.color);
            area.color.alpha = fill.opacity;
            if (!area.polygons.empty()) {
                axes.areas.push_back(std::move(area));
            }
            continue;
        }
        const std::vector<double> shade =
            fill.gradient ? side_places(track, graded_side(track, fill), fill.to, window)
                          : std::vector<double>{};
        add_fill_areas(axes, fill,
                       k < track.fill_patterns.size() ? track.fill_patterns[k].tile : nullptr, from,
                       to, depths, shade);
    }
    for (std::size_t k = 0; k < track.overlays.size(); ++k) {
        const PreparedOverlay& overlay = track.overlays[k];
        plot::LineSeries line;
        line.x = window_values(overlay.samples, window);
        line.y = depths;
        line.color = overlay_color(track, position, k);
        line.width_pt = CURVE_WIDTH_PT;
        line.zorder = 3;
        line.clip = true;
        line.dash = dash_of(overlay_dash(overlay));
        line.x_map = overlay_map(overlay);
        axes.lines.push_back(line);
        add_off_scale_lines(axes, line, *line.x_map, overlay_off_scale(overlay), track_width_in);
    }
}

}  // namespace strata
