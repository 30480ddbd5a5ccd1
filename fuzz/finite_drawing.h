#pragma once
// Checks that a drawing holds only finite numbers: a figure description before it is painted, a
// canvas that passes every call on to another after checking its coordinates, and drawn texts
// (SVG markup, HTML cells, notes) that must not spell a non-finite number. A failure prints what
// was found and where, then aborts, which the fuzzer reports as a finding.

#include <string_view>

#include "plot/canvas.h"
#include "plot/figure.h"

namespace strata::fuzz {

[[noreturn]] void fail(std::string_view what, std::string_view where);

// Every placement, limit, tick position, shaded corner, line map and text position of `figure`
// (line points may be NaN: a curve is broken there).
void check_figure(const plot::Figure& figure, std::string_view where);

// No "nan" or "inf" (any letter case) standing as a word or a number's part in `text`.
void check_text(std::string_view text, std::string_view where);

class FiniteCanvas final : public plot::Canvas {
  public:
    FiniteCanvas(plot::Canvas& inner, std::string_view where) : inner_(inner), where_(where) {}

    double text_width_pt(const std::string& text, const plot::Font& font) override;
    plot::FontMetrics font_metrics(const plot::Font& font) override;
    void draw_segments(const std::vector<plot::Segment>& segments, const plot::Pen& pen) override;
    void draw_polyline(const std::vector<plot::Point>& points, const plot::Pen& pen) override;
    void fill_polygons(const std::vector<std::vector<plot::Point>>& polygons,
                       const plot::Color& color) override;
    void draw_rect_outline(const plot::Rect& rect, const plot::Pen& pen) override;
    void push_clip(const plot::Rect& rect) override;
    void push_clip(const std::vector<std::vector<plot::Point>>& polygons) override;
    void pop_clip() override;
    void draw_text(const plot::TextRun& text) override;
    void draw_image(const std::shared_ptr<const plot::RgbaImage>& image, const plot::Rect& target,
                    double opacity) override;
    void set_line_origin(plot::Point origin) override;

  private:
    plot::Canvas& inner_;
    std::string_view where_;
    int clip_depth_ = 0;
};

}  // namespace strata::fuzz
