#include "plot/pattern_tiles.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace strata::plot {

namespace {

// A dot is drawn as a regular polygon of this many corners: at a point or two across, no reader
// tells it from a circle, and its path stays short.
constexpr int DOT_CORNERS = 6;

std::array<Point, DOT_CORNERS> unit_dot() {
    std::array<Point, DOT_CORNERS> corners{};
    for (int k = 0; k < DOT_CORNERS; ++k) {
        const double angle = 2.0 * std::numbers::pi * (k + 0.5) / DOT_CORNERS;
        corners[static_cast<std::size_t>(k)] = {std::cos(angle), std::sin(angle)};
    }
    return corners;
}

// Left and right ends of the polygons' outlines between heights `top` and `bottom` (the edges
// cut to that band), within `box`; empty (left > right) when no edge crosses the band.
std::pair<double, double> reach_across(const std::vector<std::vector<Point>>& polygons, double top,
                                       double bottom, const Rect& box) {
    double left = INFINITY;
    double right = -INFINITY;
    for (const std::vector<Point>& polygon : polygons) {
        for (std::size_t k = 0; k < polygon.size(); ++k) {
            const Point& a = polygon[k];
            const Point& b = polygon[(k + 1) % polygon.size()];
            const double y0 = std::max(std::min(a.y, b.y), top);
            const double y1 = std::min(std::max(a.y, b.y), bottom);
            if (y0 > y1) {
                continue;
            }
            for (const double y : {y0, y1}) {
                const double t = a.y == b.y ? 0.0 : (y - a.y) / (b.y - a.y);
                const double x = a.y == b.y ? std::min(a.x, b.x) : a.x + t * (b.x - a.x);
                const double x_end = a.y == b.y ? std::max(a.x, b.x) : x;
                left = std::min(left, x);
                right = std::max(right, x_end);
            }
        }
    }
    return {std::max(left, box.left), std::min(right, box.right())};
}

}  // namespace

std::vector<PatternRow> pattern_rows(const FillPattern& pattern, Point origin,
                                     const std::vector<std::vector<Point>>& polygons,
                                     const Rect& box) {
    const double w = pattern.tile_width_pt;
    const double h = pattern.tile_height_pt;
    if (!(w >= MIN_PATTERN_TILE_PT && h >= MIN_PATTERN_TILE_PT) || !(box.width > 0) ||
        !(box.height > 0)) {
        return {};
    }
    // Tiles whose own square meets the box, and one more on each side for strokes reaching past
    // their tile.
    const double first_col = std::floor((box.left - origin.x) / w) - 1;
    const double last_col = std::floor((box.right() - origin.x) / w) + 1;
    const double first_row = std::floor((box.top - origin.y) / h) - 1;
    const double last_row = std::floor((box.bottom() - origin.y) / h) + 1;
    const double cols = last_col - first_col + 1;
    const double rows = last_row - first_row + 1;
    constexpr double FARTHEST_TILE = 1e15;  // tile numbers stay exact whole numbers
    if (!(cols * rows <= MAX_PATTERN_TILES) || !(std::abs(first_col) < FARTHEST_TILE) ||
        !(std::abs(first_row) < FARTHEST_TILE)) {
        return {};
    }
    const std::array<Point, DOT_CORNERS> dot = unit_dot();
    const double radius = pattern.dot_diameter_pt / 2;
    std::vector<PatternRow> result;
    result.reserve(static_cast<std::size_t>(rows));
    for (auto j = static_cast<long long>(first_row); j <= static_cast<long long>(last_row); ++j) {
        const double top = origin.y + static_cast<double>(j) * h;
        const auto [reach_left, reach_right] = reach_across(polygons, top - h, top + 2 * h, box);
        if (reach_left > reach_right) {
            continue;
        }
        PatternRow& row = result.emplace_back();
        const auto row_first = static_cast<long long>(std::floor((reach_left - origin.x) / w) - 1);
        const auto row_last = static_cast<long long>(std::floor((reach_right - origin.x) / w) + 1);
        for (long long i = row_first; i <= row_last; ++i) {
            const double left = origin.x + static_cast<double>(i) * w;
            for (const PatternStroke& s : pattern.strokes) {
                row.strokes.push_back({{left + s.x0, top + s.y0}, {left + s.x1, top + s.y1}});
            }
            for (const PatternDot& d : pattern.dots) {
                std::vector<Point>& polygon = row.dots.emplace_back();
                polygon.reserve(DOT_CORNERS);
                for (const Point& c : dot) {
                    polygon.push_back({left + d.x + radius * c.x, top + d.y + radius * c.y});
                }
            }
        }
    }
    return result;
}

}  // namespace strata::plot
