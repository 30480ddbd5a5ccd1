#include "finite_drawing.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace strata::fuzz {

namespace {

void finite(double value, std::string_view what, std::string_view where) {
    if (!std::isfinite(value)) {
        fail(what, where);
    }
}

void finite(const plot::Point& point, std::string_view what, std::string_view where) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        fail(std::string(what) + " at (" + std::to_string(point.x) + ", " +
                 std::to_string(point.y) + ")",
             where);
    }
}

void finite(const plot::Rect& rect, std::string_view what, std::string_view where) {
    finite(rect.left, what, where);
    finite(rect.top, what, where);
    finite(rect.width, what, where);
    finite(rect.height, what, where);
}

void finite(const plot::Color& color, std::string_view what, std::string_view where) {
    finite(color.r, what, where);
    finite(color.g, what, where);
    finite(color.b, what, where);
    finite(color.alpha, what, where);
}

void finite_ticks(const plot::AxisStyle& axis, std::string_view what, std::string_view where) {
    for (const plot::TickSet* ticks : {&axis.major, &axis.minor}) {
        if (ticks->positions) {
            for (const double position : *ticks->positions) {
                finite(position, what, where);
            }
            if (ticks->labels && ticks->labels->size() != ticks->positions->size()) {
                fail(std::string(what) + " labels and positions of unequal count", where);
            }
        }
        if (ticks->labels) {
            for (const std::string& label : *ticks->labels) {
                check_text(label, where);
            }
        }
    }
    finite(axis.label_rotation_deg, what, where);
}

void check_axes(const plot::Axes& axes, std::string_view where) {
    finite(axes.left, "axes placement", where);
    finite(axes.bottom, "axes placement", where);
    finite(axes.width, "axes placement", where);
    finite(axes.height, "axes placement", where);
    finite(axes.xmin, "axes x limit", where);
    finite(axes.xmax, "axes x limit", where);
    finite(axes.y_top, "axes depth limit", where);
    finite(axes.y_bottom, "axes depth limit", where);
    finite_ticks(axes.xaxis, "x tick", where);
    finite_ticks(axes.yaxis, "depth tick", where);
    for (const plot::ShadedArea& area : axes.areas) {
        finite(area.color, "shading colour", where);
        for (const auto& polygon : area.polygons) {
            for (const plot::AreaPoint& corner : polygon) {
                finite(corner.x, "shading corner", where);
                finite(corner.y, "shading corner", where);
            }
        }
    }
    for (const plot::LineSeries& line : axes.lines) {
        if (line.x.size() != line.y.size()) {
            fail("line with unequal x and y counts", where);
        }
        finite(line.width_pt, "line width", where);
        finite(line.color, "line colour", where);
        if (line.x_map) {
            finite(line.x_map->left, "line scale", where);
            finite(line.x_map->right, "line scale", where);
        }
    }
    check_text(axes.title, where);
    check_text(axes.ylabel, where);
}

}  // namespace

void fail(std::string_view what, std::string_view where) {
    std::fprintf(stderr, "Drawing fault: %.*s in %.*s\n", static_cast<int>(what.size()),
                 what.data(), static_cast<int>(where.size()), where.data());
    std::abort();
}

void check_figure(const plot::Figure& figure, std::string_view where) {
    finite(figure.width_in, "figure size", where);
    finite(figure.height_in, "figure size", where);
    if (!(figure.height_in > 0)) {
        fail("figure without height", where);
    }
    for (const plot::Axes& axes : figure.axes) {
        check_axes(axes, where);
    }
    for (const plot::FigureText& text : figure.texts) {
        finite(text.x, "text position", where);
        finite(text.y, "text position", where);
        finite(text.font.size_pt, "text size", where);
        finite(text.rotation_deg, "text rotation", where);
        check_text(text.text, where);
    }
}

void check_text(std::string_view text, std::string_view where) {
    const auto lower = [&](std::size_t i) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    };
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        const std::string word{lower(i), lower(i + 1), lower(i + 2)};
        if (word == "nan" || word == "inf") {
            const std::size_t from = i < 40 ? 0 : i - 40;
            fail("\"" + std::string(text.substr(from, 80)) + "\"", where);
        }
    }
}

double FiniteCanvas::text_width_pt(const std::string& text, const plot::Font& font) {
    const double width = inner_.text_width_pt(text, font);
    finite(width, "measured text width", where_);
    return width;
}

plot::FontMetrics FiniteCanvas::font_metrics(const plot::Font& font) {
    finite(font.size_pt, "font size", where_);
    return inner_.font_metrics(font);
}

void FiniteCanvas::draw_segments(const std::vector<plot::Segment>& segments, const plot::Pen& pen) {
    finite(pen.width_pt, "pen width", where_);
    for (const plot::Segment& segment : segments) {
        finite(segment.a, "line segment", where_);
        finite(segment.b, "line segment", where_);
    }
    inner_.draw_segments(segments, pen);
}

void FiniteCanvas::draw_polyline(const std::vector<plot::Point>& points, const plot::Pen& pen) {
    finite(pen.width_pt, "pen width", where_);
    for (const plot::Point& point : points) {
        finite(point, "curve point", where_);
    }
    inner_.draw_polyline(points, pen);
}

void FiniteCanvas::fill_polygons(const std::vector<std::vector<plot::Point>>& polygons,
                                 const plot::Color& color) {
    finite(color, "fill colour", where_);
    for (const auto& polygon : polygons) {
        for (const plot::Point& point : polygon) {
            finite(point, "fill corner", where_);
        }
    }
    inner_.fill_polygons(polygons, color);
}

void FiniteCanvas::draw_rect_outline(const plot::Rect& rect, const plot::Pen& pen) {
    finite(pen.width_pt, "pen width", where_);
    finite(rect, "frame", where_);
    inner_.draw_rect_outline(rect, pen);
}

void FiniteCanvas::push_clip(const plot::Rect& rect) {
    finite(rect, "clip", where_);
    ++clip_depth_;
    inner_.push_clip(rect);
}

void FiniteCanvas::push_clip(const std::vector<std::vector<plot::Point>>& polygons) {
    for (const std::vector<plot::Point>& polygon : polygons) {
        for (const plot::Point& p : polygon) {
            finite(p, "clip corner", where_);
        }
    }
    ++clip_depth_;
    inner_.push_clip(polygons);
}

void FiniteCanvas::pop_clip() {
    if (clip_depth_-- == 0) {
        fail("a clip popped that was never pushed", where_);
    }
    inner_.pop_clip();
}

void FiniteCanvas::draw_text(const plot::TextRun& text) {
    finite(text.anchor, "text anchor", where_);
    finite(text.rotation_deg, "text rotation", where_);
    finite(text.font.size_pt, "font size", where_);
    check_text(text.text, where_);
    inner_.draw_text(text);
}

void FiniteCanvas::draw_image(const std::shared_ptr<const plot::RgbaImage>& image,
                              const plot::Rect& target, double opacity) {
    finite(target, "image place", where_);
    finite(opacity, "image opacity", where_);
    inner_.draw_image(image, target, opacity);
}

void FiniteCanvas::set_line_origin(plot::Point origin) {
    finite(origin, "line origin", where_);
    inner_.set_line_origin(origin);
}

}  // namespace strata::fuzz
