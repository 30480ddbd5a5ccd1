#pragma once
// A fill pattern: one tile of line work and dots at a fixed size on paper, repeated over a shaded
// area and cut to it. Tile coordinates are points from the tile's top-left corner, y growing
// downward; a stroke or dot may reach past the tile's edge (the area cuts it, not the tile).

#include <optional>
#include <vector>

#include "plot/figure.h"

namespace strata::plot {

struct PatternStroke {
    double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;
    bool operator==(const PatternStroke&) const = default;
};

struct PatternDot {
    double x = 0.0, y = 0.0;
    bool operator==(const PatternDot&) const = default;
};

struct FillPattern {
    double tile_width_pt = 14.4;
    double tile_height_pt = 14.4;
    std::vector<PatternStroke> strokes;
    double stroke_width_pt = 0.5;
    std::vector<PatternDot> dots;
    double dot_diameter_pt = 1.2;
    Color line_color;                 // black
    std::optional<Color> background;  // none: the line work alone, over what lies beneath
    bool operator==(const FillPattern&) const = default;
};

// The smallest tile side a pattern may have, in points, so that an area holds a bounded number of
// tiles; areas asking for more tiles than MAX_PATTERN_TILES draw the background alone.
inline constexpr double MIN_PATTERN_TILE_PT = 1.0;
inline constexpr double MAX_PATTERN_TILES = 200000.0;

}  // namespace strata::plot
