#pragma once
// A canvas that writes SVG markup: coordinates in figure pixels (points times dpi / 72) on a grid
// of hundredths, straight lines of one pen gathered into one <path> of short relative steps,
// curves as <path> elements with round joins, texts as <text> elements measured with the
// Liberation Sans tables (in groups that carry their font family and clip), clip paths with ids
// "{id_prefix}c{n}". No background is painted.
//
// Lines of one pen join an earlier <path> of that pen when nothing drawn since then comes near
// them (the grids of side-by-side panels): elements whose pixels cannot meet may be drawn in
// either order, so the picture is the same as with one element per call.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/canvas.h"
#include "plot/svg_path_data.h"

namespace strata::plot {

// Texts that may be seen beyond the top and bottom of `frame` (points), while everything else
// drawn is cut at the frame.
struct TextOverflow {
    Rect frame;
    double above_pt = 0.0;
    double below_pt = 0.0;
};

class SvgCanvas final : public Canvas {
  public:
    SvgCanvas(double dpi, std::string id_prefix,
              const std::optional<TextOverflow>& overflow = std::nullopt);

    double text_width_pt(const std::string& text, const Font& font) override;
    FontMetrics font_metrics(const Font& font) override;
    void draw_segments(const std::vector<Segment>& segments, const Pen& pen) override;
    void draw_polyline(const std::vector<Point>& points, const Pen& pen) override;
    void fill_polygons(const std::vector<std::vector<Point>>& polygons,
                       const Color& color) override;
    void draw_rect_outline(const Rect& rect, const Pen& pen) override;
    void push_clip(const Rect& rect) override;
    void push_clip(const std::vector<std::vector<Point>>& polygons) override;
    void pop_clip() override;
    void draw_text(const TextRun& text) override;
    void draw_image(const std::shared_ptr<const RgbaImage>& image, const Rect& target,
                    double opacity) override;

    // The markup drawn so far (the content of the root element); what is drawn afterwards
    // follows it.
    const std::string& finish();
    // The same markup appended to `out` instead, sparing a copy; `pending_size` bounds its size.
    void finish(std::string& out);
    std::size_t pending_size() const;

  private:
    // Where an element may leave marks, in pixels, with room for its stroke and antialiasing.
    struct Box {
        double left = 0, top = 0, right = -1, bottom = -1;  // right < left: marks nothing
        bool meets(const Box& other) const;
        void include(const Box& other);
    };
    enum class Kind { Lines, Curve, Texts, Other };
    // One element of the output, kept open until finish() so that later lines can join it.
    struct Element {
        Kind kind = Kind::Other;
        Box box;
        Pen pen;             // Lines and Curve
        int clip = -1;       // the clip lines, a curve or texts are cut by, -1 for none
        SvgPathData path;    // Lines and Curve
        std::string markup;  // Texts: the <text> elements; Other: the whole element
    };

    Element& element_for_lines(const Pen& pen, int clip, const Box& box);
    template <typename Points>
    Box points_box(const Points& points, double reach) const;
    Box text_box(const TextRun& text) const;
    Box clip_box(double margin_px) const;
    void write_element(std::string& out, const Element& element) const;
    // Attributes in pixels, appended to `out`.
    void stroke_attributes(std::string& out, const Pen& pen) const;
    void clip_attribute(std::string& out, int clip) const;
    void rect_attributes(std::string& out, const Rect& rect) const;
    int add_clip_path(const Rect& rect);  // a <clipPath> element; returns its number
    // A <clipPath> of the path `d`, itself cut by the current clip when that is not a rect.
    int add_shaped_clip_path(std::string_view d, const std::string& inner_markup);
    long long grid(double pt) const { return to_hundredths(pt * px_per_pt_); }
    int current_clip() const { return clips_.empty() ? -1 : clips_.back().id; }

    double px_per_pt_;
    std::string id_prefix_;
    std::vector<Element> elements_;
    std::string out_;
    struct Clip {
        Rect rect;  // the clip itself or, for a polygon clip, its box
        int id = 0;
        bool shaped = false;  // cut to polygons, not to `rect`
    };
    std::vector<Clip> clips_;
    int next_clip_ = 0;
    std::size_t base_clips_ = 0;  // clips of the whole drawing, not pushed by the painter
    int text_clip_ = -1;          // id of the clip of texts outside any other clip, -1 for none
};

// Compact number text: rounded to two decimals, trailing zeros and "-0" dropped: 12.50 -> "12.5".
std::string svg_number(double value);

}  // namespace strata::plot
