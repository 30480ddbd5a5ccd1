#pragma once
// The line work of a fill pattern laid over a box of the canvas: tiles of fixed paper size
// repeated from an origin, gathered one tile row at a time so that a canvas draws each row as one
// path. Dots come as very short strokes, drawn with round caps as wide as the dot.

#include <vector>

#include "plot/canvas.h"
#include "plot/fill_pattern.h"

namespace strata::plot {

struct PatternRow {
    std::vector<Segment> strokes;
    std::vector<Segment> dots;
};

// The rows of tiles that meet `polygons` within `box`, tiles placed at origin + (i * width,
// j * height) for whole i and j; each row only as far across as its tiles' marks (which may
// reach past their tile) can meet the polygons. Empty when the box holds more than
// MAX_PATTERN_TILES tiles or the tile is smaller than MIN_PATTERN_TILE_PT.
std::vector<PatternRow> pattern_rows(const FillPattern& pattern, Point origin,
                                     const std::vector<std::vector<Point>>& polygons,
                                     const Rect& box);

}  // namespace strata::plot
