#pragma once
// A canvas that writes SVG markup: coordinates in figure pixels (points times dpi / 72) with at
// most two decimals, consecutive straight lines of one pen merged into one <path>, curves as
// <polyline>, texts as <text> elements measured with the Liberation Sans tables, clip paths with
// ids "{id_prefix}c{n}". No background is painted.

#include <string>
#include <vector>

#include "plot/canvas.h"

namespace strata::plot {

class SvgCanvas final : public Canvas {
  public:
    SvgCanvas(double dpi, std::string id_prefix);

    double text_width_pt(const std::string& text, const Font& font) override;
    FontMetrics font_metrics(const Font& font) override;
    void draw_segments(const std::vector<Segment>& segments, const Pen& pen) override;
    void draw_polyline(const std::vector<Point>& points, const Pen& pen) override;
    void draw_rect_outline(const Rect& rect, const Pen& pen) override;
    void push_clip(const Rect& rect) override;
    void pop_clip() override;
    void draw_text(const TextRun& text) override;
    void draw_image(const std::shared_ptr<const RgbaImage>& image, const Rect& target,
                    double opacity) override;

    // The markup drawn so far (the content of the root element).
    const std::string& finish();

  private:
    enum class Open { None, Path, Texts };
    void close_open();
    void stroke_attributes(const Pen& pen);
    void clip_attribute();
    void num(double pt);  // a coordinate in points, written in pixels

    double px_per_pt_;
    std::string id_prefix_;
    std::string out_;
    Open open_ = Open::None;
    Pen path_pen_;
    int path_clip_ = -1;  // id of the clip the open path is cut by, -1 for none
    struct Clip {
        Rect rect;
        int id = 0;
    };
    std::vector<Clip> clips_;
    int next_clip_ = 0;
};

// Compact number text: rounded to two decimals, trailing zeros and "-0" dropped: 12.50 -> "12.5".
std::string svg_number(double value);

// Text content or attribute value with &, <, >, " and ' escaped; characters XML cannot carry
// (control characters, malformed UTF-8) become U+FFFD, so that the element always parses.
std::string xml_escape(const std::string& text);

}  // namespace strata::plot
