#pragma once
// A canvas that records every call, with simple font measures (each character half the font
// size wide, ascent 0.7 and descent 0.2 of the size), so that geometry can be checked exactly.

#include <string>
#include <variant>
#include <vector>

#include "plot/canvas.h"

namespace strata::plot {

struct SegmentsCall {
    std::vector<Segment> segments;
    Pen pen;
};
struct PolylineCall {
    std::vector<Point> points;
    Pen pen;
    int clip_depth;
};
struct RectCall {
    Rect rect;
    Pen pen;
};
struct ClipCall {
    bool push;
    Rect rect;
    std::vector<std::vector<Point>> polygons;  // a clip to polygons; rect is then empty
};
struct ImageCall {
    int width, height;
    Rect target;
    double opacity;
};
struct FillCall {
    std::vector<std::vector<Point>> polygons;
    Color color;
    int clip_depth;
};
using Call =
    std::variant<SegmentsCall, PolylineCall, RectCall, ClipCall, TextRun, ImageCall, FillCall>;

class RecordingCanvas final : public Canvas {
  public:
    double text_width_pt(const std::string& text, const Font& font) override {
        return 0.5 * font.size_pt * static_cast<double>(text.size());
    }
    FontMetrics font_metrics(const Font& font) override {
        return {0.7 * font.size_pt, 0.2 * font.size_pt};
    }
    void draw_segments(const std::vector<Segment>& s, const Pen& pen) override {
        calls.push_back(SegmentsCall{s, pen});
    }
    void draw_polyline(const std::vector<Point>& p, const Pen& pen) override {
        calls.push_back(PolylineCall{p, pen, depth});
    }
    void fill_polygons(const std::vector<std::vector<Point>>& p, const Color& color) override {
        calls.push_back(FillCall{p, color, depth});
    }
    void draw_rect_outline(const Rect& r, const Pen& pen) override {
        calls.push_back(RectCall{r, pen});
    }
    void push_clip(const Rect& r) override {
        ++depth;
        calls.push_back(ClipCall{true, r});
    }
    void push_clip(const std::vector<std::vector<Point>>& polygons) override {
        ++depth;
        calls.push_back(ClipCall{true, {}, polygons});
    }
    void pop_clip() override {
        --depth;
        calls.push_back(ClipCall{false, {}});
    }
    void draw_text(const TextRun& t) override { calls.push_back(t); }
    void draw_image(const std::shared_ptr<const RgbaImage>& image, const Rect& target,
                    double opacity) override {
        calls.push_back(ImageCall{image->width, image->height, target, opacity});
    }

    template <typename T>
    std::vector<T> all() const {
        std::vector<T> out;
        for (const Call& c : calls) {
            if (const T* t = std::get_if<T>(&c)) out.push_back(*t);
        }
        return out;
    }
    const TextRun* text(const std::string& content) const {
        for (const Call& c : calls) {
            // The first match wins. The pointer leads into `calls`, so a later draw call can
            // invalidate it when the vector grows.
            if (const TextRun* t = std::get_if<TextRun>(&c); t && t->text == content) return t;
        }
        return nullptr;
    }

    std::vector<Call> calls;
    int depth = 0;
};

}  // namespace strata::plot
