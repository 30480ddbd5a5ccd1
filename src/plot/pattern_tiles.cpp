#include "plot/pattern_tiles.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace strata::plot {

namespace {

// A dot's stroke, in points: long enough that no writer drops it as empty, far below what a
// reader shows.
constexpr double DOT_STROKE_PT = 0.1;

// Left and right ends of the polygons' outlines between heights `top` and `bottom` (the edges
// cut to that band), within `box`; empty (left > right) when no edge crosses the band.
std::pair<double, double> reach_across(const std::vector<std::vector<Point>>& polygons, double top,
                                       double bottom, const Rect& box) {
    double left = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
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

// How far a tile's marks reach past each edge of its own rectangle, in points (strokes and
// dots with their width), so that only the tiles whose marks may fall in the area are laid.
struct TileReach {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
};

TileReach tile_reach(const FillPattern& pattern) {
    TileReach reach;
    auto include = [&](double x, double y, double half_width) {
        reach.left = std::max(reach.left, half_width - x);
        reach.right = std::max(reach.right, x + half_width - pattern.tile_width_pt);
        reach.top = std::max(reach.top, half_width - y);
        reach.bottom = std::max(reach.bottom, y + half_width - pattern.tile_height_pt);
    };
    for (const PatternStroke& s : pattern.strokes) {
        include(s.x0, s.y0, pattern.stroke_width_pt / 2);
        include(s.x1, s.y1, pattern.stroke_width_pt / 2);
    }
    for (const PatternDot& d : pattern.dots) {
        include(d.x, d.y, pattern.dot_diameter_pt / 2 + DOT_STROKE_PT);
    }
    return reach;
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
    // Tiles whose marks may fall in the box: their rectangle widened by the marks' reach.
    const TileReach reach = tile_reach(pattern);
    if (!(reach.left + reach.right + reach.top + reach.bottom < 4 * (w + h))) {
        return {};  // marks far beyond their tile (not finite or absurd)
    }
    const double first_col = std::floor((box.left - reach.right - origin.x) / w);
    const double last_col = std::floor((box.right() + reach.left - origin.x) / w);
    const double first_row = std::floor((box.top - reach.bottom - origin.y) / h);
    const double last_row = std::floor((box.bottom() + reach.top - origin.y) / h);
    const double cols = last_col - first_col + 1;
    const double rows = last_row - first_row + 1;
    constexpr double FARTHEST_TILE = 1e15;  // tile numbers stay exact whole numbers
    if (!(cols * rows <= MAX_PATTERN_TILES) || !(std::abs(first_col) < FARTHEST_TILE) ||
        !(std::abs(first_row) < FARTHEST_TILE)) {
        return {};
    }
    std::vector<PatternRow> result;
    result.reserve(static_cast<std::size_t>(rows));
    for (auto j = static_cast<long long>(first_row); j <= static_cast<long long>(last_row); ++j) {
        const double top = origin.y + static_cast<double>(j) * h;
        const auto [reach_left, reach_right] =
            reach_across(polygons, top - reach.top, top + h + reach.bottom, box);
        if (reach_left > reach_right) {
            continue;
        }
        PatternRow& row = result.emplace_back();
        const auto row_first =
            static_cast<long long>(std::floor((reach_left - reach.right - origin.x) / w));
        const auto row_last =
            static_cast<long long>(std::floor((reach_right + reach.left - origin.x) / w));
        for (long long i = row_first; i <= row_last; ++i) {
            const double left = origin.x + static_cast<double>(i) * w;
            for (const PatternStroke& s : pattern.strokes) {
                row.strokes.push_back({{left + s.x0, top + s.y0}, {left + s.x1, top + s.y1}});
            }
            for (const PatternDot& d : pattern.dots) {
                const Point at{left + d.x, top + d.y};
                row.dots.push_back({at, {at.x + DOT_STROKE_PT, at.y}});
            }
        }
    }
    return result;
}

}  // namespace strata::plot
