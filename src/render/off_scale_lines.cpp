#include "render/off_scale_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "common/number_format.h"
#include "render/edge_markers.h"

namespace strata {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr double WRAP_WIDTH_FRACTION = 0.5;  // of the curve's line width
constexpr double BACKUP_WHITENESS = 0.5;

double scaled(plot::AxisScale scale, double value) {
    if (scale == plot::AxisScale::Log) {
        return value > 0 ? std::log10(value) : -INF;
    }
    return value;
}

// The turn (span of whole places) a piece from place `a` to place `b` lies in; a piece on a whole
// place belongs to the turn nearer the track (a value on the right edge is the track's).
int turn_of(double a, double b) {
    const double middle = (a + b) / 2;
    const double turn = std::floor(middle);
    return static_cast<int>(turn == middle && turn > 0 ? turn - 1 : turn);
}

void append_piece(TrackLine& line, double x0, double y0, double x1, double y1) {
    if (line.places.empty() || line.places.back() != x0 || line.depths.back() != y0) {
        if (!line.places.empty()) {
            line.places.push_back(NaN);
            line.depths.push_back(NaN);
        }
        line.places.push_back(x0);
        line.depths.push_back(y0);
    }
    line.places.push_back(x1);
    line.depths.push_back(y1);
}

// Each segment between neighbouring stations with finite places, cut at every whole place it
// crosses; the pieces off the track (turn != 0) are drawn at `drawn(place, turn)`.
template <typename Drawn>
TrackLine pieces_off_track(std::span<const double> places, std::span<const double> depths,
                           const Drawn& drawn) {
    TrackLine line;
    const std::size_t n = std::min(places.size(), depths.size());
    std::vector<double> cuts;  // places along one segment, from its first station to its second
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double p0 = places[i];
        const double p1 = places[i + 1];
        const double d0 = depths[i];
        const double d1 = depths[i + 1];
        if (!std::isfinite(p0) || !std::isfinite(p1) || !std::isfinite(d0) || !std::isfinite(d1)) {
            continue;
        }
        cuts.assign({p0});
        if (p1 > p0) {
            const double below = std::floor(p0);
            for (std::int64_t k = 1; below + static_cast<double>(k) < p1; ++k) {
                cuts.push_back(below + static_cast<double>(k));
            }
        } else {
            const double above = std::ceil(p0);
            for (std::int64_t k = 1; above - static_cast<double>(k) > p1; ++k) {
                cuts.push_back(above - static_cast<double>(k));
            }
        }
        cuts.push_back(p1);
        // The stations' own depths at the ends, so that the pieces of neighbouring segments meet.
        const auto depth_at = [&](std::size_t cut) {
            if (cut == 0 || cut + 1 == cuts.size()) {
                return cut == 0 ? d0 : d1;
            }
            return d0 + (cuts[cut] - p0) / (p1 - p0) * (d1 - d0);
        };
        for (std::size_t j = 0; j + 1 < cuts.size(); ++j) {
            const int turn = turn_of(cuts[j], cuts[j + 1]);
            if (turn != 0) {
                append_piece(line, drawn(cuts[j], turn), depth_at(j), drawn(cuts[j + 1], turn),
                             depth_at(j + 1));
            }
        }
    }
    return line;
}

// The values of `values` whose place on `map` is not finite (<= 0 on a log scale), NaN for the
// rest: what only the edge markers can show.
std::vector<double> unplaceable(std::span<const double> values, std::span<const double> places) {
    std::vector<double> kept(values.size(), NaN);
    for (std::size_t i = 0; i < values.size() && i < places.size(); ++i) {
        if (std::isinf(places[i])) {
            kept[i] = values[i];
        }
    }
    return kept;
}

}  // namespace

CurveLimits backup_limits(const BackupRequest& backup, const CurveLimits& limits,
                          HorizontalScale scale) {
    if (backup.limits) {
        return *backup.limits;
    }
    const double spans = backup.scale_factor - 1.0;
    if (scale == HorizontalScale::Log) {
        const double step = std::pow(limits.right / limits.left, spans);
        return {limits.left * step, limits.right * step};
    }
    const double step = (limits.right - limits.left) * spans;
    return {limits.left + step, limits.right + step};
}

std::vector<double> track_places(std::span<const double> values, const plot::HorizontalMap& map) {
    const double left = scaled(map.scale, map.left);
    const double right = scaled(map.scale, map.right);
    std::vector<double> places(values.size(), NaN);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (std::isfinite(values[i])) {
            places[i] = (scaled(map.scale, values[i]) - left) / (right - left);
        }
    }
    return places;
}

TrackLine wrapped_line(std::span<const double> places, std::span<const double> depths) {
    std::vector<double> near(places.begin(), places.end());
    for (double& place : near) {
        if (std::abs(place) > MOST_WRAP_TURNS + 1.0) {
            place = NaN;
        }
    }
    return pieces_off_track(near, depths, [](double place, int turn) { return place - turn; });
}

TrackLine backup_line(std::span<const double> places, std::span<const double> depths,
                      const plot::HorizontalMap& map, const plot::HorizontalMap& backup) {
    // Both scales of one kind: the backup's place is a straight function of the curve's.
    const double left = scaled(map.scale, map.left);
    const double right = scaled(map.scale, map.right);
    const double backup_left = scaled(backup.scale, backup.left);
    const double backup_span = scaled(backup.scale, backup.right) - backup_left;
    const double gain = (right - left) / backup_span;
    const double offset = (left - backup_left) / backup_span;
    return pieces_off_track(places, depths,
                            [&](double place, int) { return offset + gain * place; });
}

OffScaleDrawing main_curve_off_scale(const PreparedTrack& track) {
    OffScaleDrawing drawing;
    if (has_fixed_limits(track) && track.request.backup) {
        drawing.backup = backup_limits(*track.request.backup, track.limits, track.horizontal_scale);
    }
    drawing.wrap = track.request.wrap;
    return drawing;
}

OffScaleDrawing overlay_off_scale(const PreparedOverlay& overlay) {
    OffScaleDrawing drawing;
    if (overlay.request.backup) {
        drawing.backup =
            backup_limits(*overlay.request.backup, overlay.limits, overlay.horizontal_scale);
    }
    drawing.wrap = overlay.request.wrap;
    return drawing;
}

bool has_fixed_limits(const PreparedTrack& track) {
    return has_own_limits(track.request) || track.request.preset != RangePreset::Auto;
}

std::string off_scale_sentence(std::string sentence, const OffScaleDrawing& drawing) {
    constexpr std::string_view MARKED = "marked there.";
    if ((!drawing.wrap && !drawing.backup) || !sentence.ends_with(MARKED)) {
        return sentence;
    }
    sentence.resize(sentence.size() - MARKED.size());
    if (drawing.wrap) {
        return sentence + "drawn on from the opposite edge.";
    }
    return sentence + "drawn on the backup scale, " + format_general(drawing.backup->left, 6) +
           " to " + format_general(drawing.backup->right, 6) + ".";
}

plot::Color backup_color(const plot::Color& curve) {
    const auto lighter = [](double level) { return level + (1.0 - level) * BACKUP_WHITENESS; };
    return {lighter(curve.r), lighter(curve.g), lighter(curve.b), curve.alpha};
}

void add_off_scale_lines(plot::Axes& axes, const plot::LineSeries& curve,
                         const plot::HorizontalMap& map, const OffScaleDrawing& drawing,
                         double track_width_in) {
    if (!drawing.wrap && !drawing.backup) {
        add_edge_markers(axes, curve.x, curve.y, map, curve.color, track_width_in);
        return;
    }
    const std::vector<double> places = track_places(curve.x, map);
    plot::LineSeries line = curve;
    line.x_map = plot::HorizontalMap{plot::AxisScale::Linear, 0.0, 1.0};
    TrackLine beyond;
    if (drawing.wrap) {
        beyond = wrapped_line(places, curve.y);
        line.width_pt = curve.width_pt * WRAP_WIDTH_FRACTION;
    } else {
        const plot::HorizontalMap backup{map.scale, drawing.backup->left, drawing.backup->right};
        beyond = backup_line(places, curve.y, map, backup);
        line.color = backup_color(curve.color);
    }
    line.x = std::move(beyond.places);
    line.y = std::move(beyond.depths);
    if (!line.x.empty()) {
        axes.lines.push_back(line);
        if (drawing.backup) {
            add_edge_markers(axes, line.x, line.y, *line.x_map, line.color, track_width_in);
        }
    }
    std::vector<double> kept = unplaceable(curve.x, places);
    if (drawing.wrap) {
        // Beyond the turns a wrap follows, the markers tell.
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (std::abs(places[i]) > MOST_WRAP_TURNS + 1.0) {
                kept[i] = curve.x[i];
            }
        }
    }
    add_edge_markers(axes, kept, curve.y, map, curve.color, track_width_in);
}

}  // namespace strata
