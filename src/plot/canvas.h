#pragma once
// The drawing surface a figure is painted on: a PDF page or an SVG text. Positions are in points
// (1/72 in) from the figure's top-left corner with y growing downward; the painter has already
// turned every data value, fraction and anchor into such positions.

#include <memory>
#include <string>
#include <vector>

#include "plot/figure.h"

namespace strata::plot {

struct Point {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double left = 0.0, top = 0.0, width = 0.0, height = 0.0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool operator==(const Rect&) const = default;
};

struct Segment {
    Point a;
    Point b;
};

struct Pen {
    Color color;
    double width_pt = 1.0;
    Dash dash = Dash::Solid;
    bool round_caps = false;  // segments end in half discs: a very short one draws a dot
};

// A text standing on its baseline. The baseline's start, middle or end (halign) lies at `anchor`;
// the text is turned `rotation_deg` counter-clockwise about that point.
struct TextRun {
    Point anchor;
    std::string text;  // UTF-8
    Font font;
    Color color;
    HAlign halign = HAlign::Left;
    double rotation_deg = 0.0;
};

// Vertical extent of a line of text above and below its baseline, in points.
struct FontMetrics {
    double ascent_pt = 0.0;
    double descent_pt = 0.0;
};

class Canvas {
  public:
    virtual ~Canvas() = default;

    // Font measurements in points, as the canvas's own text will come out.
    virtual double text_width_pt(const std::string& text, const Font& font) = 0;
    virtual FontMetrics font_metrics(const Font& font) = 0;

    // Straight lines with butt ends (grid lines, tick marks, single axis lines).
    virtual void draw_segments(const std::vector<Segment>& segments, const Pen& pen) = 0;
    // One connected line with round joins (a curve run).
    virtual void draw_polyline(const std::vector<Point>& points, const Pen& pen) = 0;
    // Closed polygons filled in one colour (its alpha is the opacity), without an outline.
    virtual void fill_polygons(const std::vector<std::vector<Point>>& polygons,
                               const Color& color) = 0;
    // A closed rectangle outline with mitred corners (a full axes frame).
    virtual void draw_rect_outline(const Rect& rect, const Pen& pen) = 0;
    // Clipping nests: drawing between push and pop is cut to the intersection of the pushed rects.
    virtual void push_clip(const Rect& rect) = 0;
    // The same cut to closed polygons (their union), popped by pop_clip like a rect.
    virtual void push_clip(const std::vector<std::vector<Point>>& polygons) = 0;
    virtual void pop_clip() = 0;
    virtual void draw_text(const TextRun& text) = 0;
    // The image stretched over `target`, drawn with the given opacity (0..1). An image drawn on
    // many pages comes as the same shared object each time, which a canvas may recognise.
    virtual void draw_image(const std::shared_ptr<const RgbaImage>& image, const Rect& target,
                            double opacity) = 0;
    // Where the line work that follows lies (an axes' top-left corner). A canvas may write its
    // coordinates relative to it; what is drawn stays the same. Ignored by default.
    virtual void set_line_origin(Point origin) { (void)origin; }
};

}  // namespace strata::plot
