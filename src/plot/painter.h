#pragma once
// Turns a figure description into canvas drawing calls: axes rectangles and data mapped to
// points, ticks, grids, frames, curves broken at non-finite points and clipped, texts anchored.
// Order: figure images and axes by z-order (images first on ties), figure texts on top.

#include "plot/canvas.h"
#include "plot/figure.h"

namespace strata::plot {

void paint_figure(const Figure& figure, Canvas& canvas);

// The axes rectangle in canvas points (from the figure's top-left corner).
Rect axes_rect_pt(const Figure& figure, const Axes& axes);

// Maps data values of `axes` to canvas points; a value a log axis cannot show (<= 0) or a
// non-finite value maps to NaN.
double data_x_to_pt(const Axes& axes, const Rect& rect, double x);
double data_y_to_pt(const Axes& axes, const Rect& rect, double y);
// The same for a line's own horizontal scale across `rect`.
double map_x(const HorizontalMap& map, const Rect& rect, double x);

// Where a text must start so that its box (ascent above, descent below the baseline, turned by
// `rotation_deg`) is aligned at `anchor` as halign/valign say. VAlign::Center centres the part
// between baseline and ascent, so that digits sit centred on the anchor. Also gives the turned
// box for layout decisions.
struct PlacedText {
    TextRun run;
    Rect box;
};
PlacedText place_text(Canvas& canvas, Point anchor, const std::string& text, const Font& font,
                      const Color& color, HAlign halign, VAlign valign, double rotation_deg);
// The same for a text already measured: `width_pt` along its baseline, `metrics` about it.
PlacedText place_text(double width_pt, const FontMetrics& metrics, Point anchor,
                      const std::string& text, const Font& font, const Color& color, HAlign halign,
                      VAlign valign, double rotation_deg);

// Moves a placed text along x (`along_x`) or y, as little as possible, so that its box lies
// between `low` and `high`; a box longer than that span starts at `low`.
void keep_inside(PlacedText& placed, double low, double high, bool along_x);

}  // namespace strata::plot
