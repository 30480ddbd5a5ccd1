#include "plot/svg_canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "common/markup_escape.h"
#include "plot/png_encode.h"
#include "plot/text_metrics.h"

namespace strata::plot {

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

constexpr const char* kFontFamily = "Liberation Sans, Arial, Helvetica, sans-serif";
// Room for antialiasing around every element's marks, in pixels.
constexpr double kFringePx = 1.0;

// Alpha is not part of the text; callers write it as an opacity attribute of its own.
void append_hex_color(std::string& out, const Color& c) {
    static constexpr char kDigits[] = "0123456789abcdef";
    out += '#';
    for (const double v : {c.r, c.g, c.b}) {
        // Clamped first, so that the value stays within 0 to 255 and both digit lookups stay
        // inside the table: 0.5 gives 127.5, rounded to 128, written "80".
        const auto byte = static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
    }
}

void append_number(std::string& out, double value) {
    char text[25];
    out.append(text, write_hundredths(text, to_hundredths(value), true));
}

}  // namespace

std::string svg_number(double value) {
    std::string text;
    append_number(text, value);
    return text;
}

// Edges that only touch count as meeting: a box ending at 10 meets one starting at 10. That errs
// towards keeping the drawing order.
bool SvgCanvas::Box::meets(const Box& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
}

void SvgCanvas::Box::include(const Box& other) {
    // A box with right < left is empty. It adds nothing here, and below it is replaced as a whole,
    // so its placeholder sides never enter the minimum and maximum.
    if (other.right < other.left) {
        return;
    }
    if (right < left) {
        *this = other;
        return;
    }
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

SvgCanvas::SvgCanvas(double dpi, std::string id_prefix, const std::optional<TextOverflow>& overflow)
    : px_per_pt_(dpi / POINTS_PER_INCH), id_prefix_(std::move(id_prefix)) {
    elements_.reserve(64);
    if (overflow) {
        // The frame cuts everything as the viewport would; texts get the frame stretched up and
        // down, and nested clips intersect with the frame as with any outer clip. Both clip
        // paths come first, ahead of every element that refers to them.
        const Rect& f = overflow->frame;
        clips_.push_back({f, add_clip_path(f)});
        base_clips_ = clips_.size();
        text_clip_ = add_clip_path(Rect{f.left, f.top - overflow->above_pt, f.width,
                                        f.height + overflow->above_pt + overflow->below_pt});
    }
}

double SvgCanvas::text_width_pt(const std::string& text, const Font& font) {
    return liberation_sans_width_pt(text, font);
}

FontMetrics SvgCanvas::font_metrics(const Font& font) {
    return liberation_sans_metrics(font);
}

SvgCanvas::Box SvgCanvas::clip_box(double margin_px) const {
    // Without a clip nothing limits a mark, so the box is unbounded and leaves an extent
    // intersected with it as it was.
    if (clips_.empty()) {
        return {-INF, -INF, INF, INF};
    }
    const Rect& r = clips_.back().rect;
    return {r.left * px_per_pt_ - margin_px, r.top * px_per_pt_ - margin_px,
            r.right() * px_per_pt_ + margin_px, r.bottom() * px_per_pt_ + margin_px};
}

SvgCanvas::Element& SvgCanvas::element_for_lines(const Pen& pen, int clip, const Box& box) {
    auto same_pen = [&](const Element& e) {
        return e.kind == Kind::Lines && e.pen.color == pen.color &&
               e.pen.width_pt == pen.width_pt && e.pen.dash == pen.dash &&
               e.pen.round_caps == pen.round_caps && e.clip == clip;
    };
    // Straight after lines of the same pen: one path, as they would be drawn anyway.
    if (!elements_.empty() && same_pen(elements_.back())) {
        elements_.back().box.include(box);
        return elements_.back();
    }
    // Further back only past elements whose marks these lines cannot touch, into a path whose
    // own marks they do not touch either, so that neither order nor overlap changes a pixel.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        if (it->box.meets(box)) {
            break;
        }
        if (same_pen(*it)) {
            it->box.include(box);
            return *it;
        }
    }
    Element& element = elements_.emplace_back();
    element.kind = Kind::Lines;
    element.pen = pen;
    element.clip = clip;
    element.box = box;
    return element;
}

// The box around points in pixels, widened by `reach`; unbounded when a point is not finite, as
// it is then written as 0 and may mark anywhere.
template <typename Points>
SvgCanvas::Box SvgCanvas::points_box(const Points& points, double reach) const {
    // The sides start inverted, so the first point sets all four.
    double left = INF;
    double top = INF;
    double right = -INF;
    double bottom = -INF;
    bool finite = true;
    // `points` is a function that hands each of its points to the visitor it is given. Segments,
    // polylines and nested polygons can share this code without being copied into one list.
    points([&](const Point& p) {
        finite = finite && std::isfinite(p.x) && std::isfinite(p.y);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    });
    if (!finite) {
        return {-INF, -INF, INF, INF};
    }
    return {left * px_per_pt_ - reach, top * px_per_pt_ - reach, right * px_per_pt_ + reach,
            bottom * px_per_pt_ + reach};
}

void SvgCanvas::draw_segments(const std::vector<Segment>& segments, const Pen& pen) {
    if (segments.empty()) {
        return;
    }
    // The box is needed before the element, as it decides which path the segments may join. A
    // stroke covers half its width to either side; the whole width is taken, plus the fringe: 2 px
    // wide gives a reach of 3 px.
    const Box box = points_box(
        [&](const auto& visit) {
            for (const Segment& s : segments) {
                visit(s.a), visit(s.b);
            }
        },
        pen.width_pt * px_per_pt_ + kFringePx);
    Element& element = element_for_lines(pen, current_clip(), box);
    for (const Segment& s : segments) {
        element.path.add_segment(grid(s.a.x), grid(s.a.y), grid(s.b.x), grid(s.b.y));
    }
}

void SvgCanvas::draw_polyline(const std::vector<Point>& points, const Pen& pen) {
    if (points.size() < 2) {
        return;
    }
    // Every polyline gets an element of its own. Its kind keeps element_for_lines from adding
    // segments to it, which would give them the curve's round joins.
    Element& element = elements_.emplace_back();
    element.kind = Kind::Curve;
    element.pen = pen;
    element.clip = current_clip();
    element.path.reserve(points.size() * 8 + 16);
    element.path.move_to(grid(points[0].x), grid(points[0].y));
    for (std::size_t i = 1; i < points.size(); ++i) {
        element.path.line_to(grid(points[i].x), grid(points[i].y));
    }
    // Cut by the clip, with room for its antialiased edge.
    const Box extent = points_box(
        [&](const auto& visit) {
            for (const Point& p : points) {
                visit(p);
            }
        },
        pen.width_pt * px_per_pt_ + kFringePx);
    const Box clip = clip_box(kFringePx);
    // The smaller of extent and clip, so that a long curve does not block lines beside its track:
    // a curve over x 0 to 200 under a clip of 50 to 100 gets 49 to 101.
    element.box = {std::max(extent.left, clip.left), std::max(extent.top, clip.top),
                   std::min(extent.right, clip.right), std::min(extent.bottom, clip.bottom)};
}

// All polygons go into one path, so a translucent colour is laid only once where they overlap. No
// fill-rule is written, which leaves SVG's nonzero rule in force.
void SvgCanvas::fill_polygons(const std::vector<std::vector<Point>>& polygons, const Color& color) {
    SvgPathData path;
    bool any = false;
    for (const std::vector<Point>& polygon : polygons) {
        if (polygon.size() < 3) {
            continue;
        }
        path.move_to(grid(polygon[0].x), grid(polygon[0].y));
        for (std::size_t i = 1; i < polygon.size(); ++i) {
            path.line_to(grid(polygon[i].x), grid(polygon[i].y));
        }
        path.close();
        any = true;
    }
    // Checked before an element is added, so that polygons of fewer than three points leave no
    // empty path behind.
    if (!any) {
        return;
    }
    Element& element = elements_.emplace_back();
    const Box extent = points_box(
        [&](const auto& visit) {
            for (const auto& polygon : polygons) {
                // The same test as above, so that the box covers just the polygons that were
                // written.
                if (polygon.size() < 3) {
                    continue;
                }
                for (const Point& p : polygon) {
                    visit(p);
                }
            }
        },
        kFringePx);
    const Box clip = clip_box(kFringePx);
    element.box = {std::max(extent.left, clip.left), std::max(extent.top, clip.top),
                   std::min(extent.right, clip.right), std::min(extent.bottom, clip.bottom)};
    std::string& out = element.markup;
    out += "<path d=\"";
    out += path.text();
    out += "\" fill=\"";
    append_hex_color(out, color);
    out += '"';
    if (color.alpha < 1.0) {
        out += " fill-opacity=\"";
        append_number(out, color.alpha);
        out += '"';
    }
    clip_attribute(out, current_clip());
    out += "/>";
}

void SvgCanvas::draw_rect_outline(const Rect& rect, const Pen& pen) {
    Element& element = elements_.emplace_back();
    const double reach = pen.width_pt * px_per_pt_ + kFringePx;
    // The box takes in the inside of the rectangle as well, so lines drawn later within a frame
    // are not moved back past it.
    element.box = {rect.left * px_per_pt_ - reach, rect.top * px_per_pt_ - reach,
                   rect.right() * px_per_pt_ + reach, rect.bottom() * px_per_pt_ + reach};
    std::string& out = element.markup;
    out += "<rect";
    rect_attributes(out, rect);
    out += " fill=\"none\"";
    stroke_attributes(out, pen);
    clip_attribute(out, current_clip());
    out += "/>";
}

namespace {

Rect intersection(const Rect& r, const Rect& outer) {
    const double left = std::max(r.left, outer.left);
    const double top = std::max(r.top, outer.top);
    const double right = std::min(r.right(), outer.right());
    const double bottom = std::min(r.bottom(), outer.bottom());
    return Rect{left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

}  // namespace

void SvgCanvas::push_clip(const Rect& rect) {
    Rect r = rect;
    if (!clips_.empty()) {
        r = intersection(r, clips_.back().rect);
    }
    if (!clips_.empty() && clips_.back().shaped) {
        std::string markup = "<rect";
        rect_attributes(markup, r);
        markup += "/>";
        clips_.push_back({r, add_shaped_clip_path({}, markup), true});
        return;
    }
    clips_.push_back({r, add_clip_path(r)});
}

void SvgCanvas::push_clip(const std::vector<std::vector<Point>>& polygons) {
    SvgPathData path;
    double left = INF;
    double top = INF;
    double right = -INF;
    double bottom = -INF;
    for (const std::vector<Point>& polygon : polygons) {
        if (polygon.size() < 3) {
            continue;
        }
        path.move_to(grid(polygon[0].x), grid(polygon[0].y));
        for (std::size_t i = 1; i < polygon.size(); ++i) {
            path.line_to(grid(polygon[i].x), grid(polygon[i].y));
        }
        path.close();
        for (const Point& p : polygon) {
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
    }
    Rect box = right >= left ? Rect{left, top, right - left, bottom - top} : Rect{};
    if (!clips_.empty()) {
        box = intersection(box, clips_.back().rect);
    }
    clips_.push_back({box, add_shaped_clip_path(path.text(), {}), true});
}

int SvgCanvas::add_shaped_clip_path(std::string_view d, const std::string& inner_markup) {
    const int outer = current_clip();
    const int id = next_clip_++;
    Element& element = elements_.emplace_back();  // draws nothing: its box stays empty
    std::string& out = element.markup;
    out += "<clipPath id=\"";
    out += id_prefix_;
    out += 'c';
    out += std::to_string(id);
    out += '"';
    clip_attribute(out, outer);
    out += '>';
    if (inner_markup.empty()) {
        out += "<path d=\"";
        out += d;
        out += "\"/>";
    } else {
        out += inner_markup;
    }
    out += "</clipPath>";
    return id;
}

int SvgCanvas::add_clip_path(const Rect& r) {
    // Numbers are not reused after pop_clip, since marks already drawn still refer to their clip
    // path by number.
    const int id = next_clip_++;
    Element& element = elements_.emplace_back();  // draws nothing: its box stays empty
    std::string& out = element.markup;
    out += "<clipPath id=\"";
    out += id_prefix_;
    out += 'c';
    out += std::to_string(id);
    out += "\"><rect";
    rect_attributes(out, r);
    out += "/></clipPath>";
    return id;
}

void SvgCanvas::pop_clip() {
    if (clips_.size() <= base_clips_) {
        throw std::logic_error("pop_clip without push_clip");
    }
    // Only the stack entry goes; the clipPath element stays in the list for the marks that use it.
    clips_.pop_back();
}

SvgCanvas::Box SvgCanvas::text_box(const TextRun& text) const {
    // The run's box from the font's tables, made generous: a fallback face may be wider and
    // glyphs may reach past their advance; characters outside ASCII count a whole em each.
    const double size = text.font.size_pt;
    double width = 1.25 * liberation_sans_width_pt(text.text, text.font);
    if (std::any_of(text.text.begin(), text.text.end(), [](char c) { return c & 0x80; })) {
        // size() counts bytes, so a character of two bytes in UTF-8 counts as two ems: three bytes
        // at 10 pt give 30 pt.
        width = size * static_cast<double>(text.text.size());
    }
    const FontMetrics m = liberation_sans_metrics(text.font);
    const double margin = 0.5 * size;
    // Where the run begins along its baseline, measured from the anchor: for a width of 40 it is
    // 0, -20 or -40.
    const double start = text.halign == HAlign::Left     ? 0.0
                         : text.halign == HAlign::Center ? -width / 2
                                                         : -width;
    const double theta = text.rotation_deg * std::numbers::pi / 180.0;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    Box box;
    // All four corners are turned and included, since any of them may be outermost. At 90 degrees
    // x is anchor.x - v and y is anchor.y - u, so the run climbs the page.
    for (const double u : {start - margin, start + width + margin}) {
        for (const double v : {-m.descent_pt - margin, m.ascent_pt + margin}) {
            // Along the baseline and upward, turned counter-clockwise; the canvas's y runs down.
            const double x = (text.anchor.x + u * c - v * s) * px_per_pt_;
            const double y = (text.anchor.y - (u * s + v * c)) * px_per_pt_;
            box.include({x - kFringePx, y - kFringePx, x + kFringePx, y + kFringePx});
        }
    }
    return box;
}

void SvgCanvas::draw_text(const TextRun& text) {
    // Outside the painter's clips a text may reach beyond the frame's open edges. Texts in a row
    // with one clip share a group that carries it.
    const int clip = text_clip_ >= 0 && clips_.size() == base_clips_ ? text_clip_ : current_clip();
    // Only the last element is considered: joining an earlier group would draw the text beneath
    // marks made since.
    if (elements_.empty() || elements_.back().kind != Kind::Texts ||
        elements_.back().clip != clip) {
        Element& group = elements_.emplace_back();
        group.kind = Kind::Texts;
        group.clip = clip;
    }
    Element& group = elements_.back();
    group.box.include(text_box(text));
    char x_text[25];
    char y_text[25];
    // Kept as text because a rotated run needs them twice; the centre of rotation is then exactly
    // the anchor as written.
    const std::string_view x(
        x_text, write_hundredths(x_text, to_hundredths(text.anchor.x * px_per_pt_), true));
    const std::string_view y(
        y_text, write_hundredths(y_text, to_hundredths(text.anchor.y * px_per_pt_), true));
    std::string& out = group.markup;
    out += "<text x=\"";
    out += x;
    out += "\" y=\"";
    out += y;
    out += "\" font-size=\"";
    append_number(out, text.font.size_pt * px_per_pt_);
    out += '"';
    if (text.font.bold) {
        out += " font-weight=\"bold\"";
    }
    // The viewer does the aligning with the face it really uses, so centred and right-aligned
    // texts stay in place even with a fallback font.
    if (text.halign == HAlign::Center) {
        out += " text-anchor=\"middle\"";
    }
    if (text.halign == HAlign::Right) {
        out += " text-anchor=\"end\"";
    }
    if (text.rotation_deg != 0.0) {
        out += " transform=\"rotate(";
        // SVG turns clockwise for positive angles, as y runs down, hence the sign: 90 is written
        // as -90.
        append_number(out, -text.rotation_deg);
        out += ' ';
        out += x;
        out += ' ';
        out += y;
        out += ")\"";
    }
    // SVG fills text with black when no fill is given, so only a colour other than Color{} is
    // written.
    if (!(text.color == Color{})) {
        out += " fill=\"";
        append_hex_color(out, text.color);
        out += '"';
    }
    if (text.color.alpha < 1.0) {
        out += " fill-opacity=\"";
        append_number(out, text.color.alpha);
        out += '"';
    }
    out += '>';
    // Text may hold characters such as & or <, which would break the markup if written raw.
    out += xml_escape(text.text);
    out += "</text>";
}

void SvgCanvas::draw_image(const std::shared_ptr<const RgbaImage>& shared, const Rect& target,
                           double opacity) {
    if (!shared || shared->width <= 0 || shared->height <= 0) {
        return;
    }
    const RgbaImage& image = *shared;
    // Four bytes per pixel, so 2 by 3 pixels need 24. The cast makes the product a size_t before
    // it can overflow an int.
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        throw std::invalid_argument("Image pixels do not match its size.");
    }
    Element& element = elements_.emplace_back();
    // Unbounded, so lines drawn later are never moved back beneath an image.
    element.box = {-INF, -INF, INF, INF};
    std::string& out = element.markup;
    out += "<image";
    rect_attributes(out, target);
    // Stretches the bitmap to fill the target; by default SVG would keep its proportions and leave
    // part of the target empty.
    out += " preserveAspectRatio=\"none\"";
    if (opacity < 1.0) {
        out += " opacity=\"";
        append_number(out, opacity);
        out += '"';
    }
    clip_attribute(out, current_clip());
    // The enclosing svg element has to declare the xlink namespace, which is not written here.
    out += " xlink:href=\"data:image/png;base64,";
    out += base64_encode(encode_png(image));
    out += "\"/>";
}

void SvgCanvas::stroke_attributes(std::string& out, const Pen& pen) const {
    out += " stroke=\"";
    append_hex_color(out, pen.color);
    out += "\" stroke-width=\"";
    append_number(out, pen.width_pt * px_per_pt_);
    out += '"';
    if (pen.color.alpha < 1.0) {
        out += " stroke-opacity=\"";
        append_number(out, pen.color.alpha);
        out += '"';
    }
    if (pen.round_caps) {
        out += " stroke-linecap=\"round\"";
    }
    // SVG counts a dash pattern in pixels, not in line widths.
    if (const std::optional<DashPattern> pattern = dash_pattern(pen.dash)) {
        const double w = pen.width_pt * px_per_pt_;
        out += " stroke-dasharray=\"";
        append_number(out, pattern->on * w);
        out += ' ';
        append_number(out, pattern->off * w);
        out += '"';
    }
}

void SvgCanvas::clip_attribute(std::string& out, int clip) const {
    if (clip < 0) {
        return;
    }
    out += " clip-path=\"url(#";
    // Must spell the id just as add_clip_path does, or the reference finds nothing.
    out += id_prefix_;
    out += 'c';
    out += std::to_string(clip);
    out += ")\"";
}

// x and y are left out where they are 0, the value they default to.
void SvgCanvas::rect_attributes(std::string& out, const Rect& rect) const {
    for (const auto& [name, pt] : {std::pair{" x=\"", rect.left}, std::pair{" y=\"", rect.top}}) {
        // Tested in hundredths, as the number would be written, so a tiny offset such as 0.001 px
        // is left out too.
        if (to_hundredths(pt * px_per_pt_) == 0) {
            continue;
        }
        out += name;
        append_number(out, pt * px_per_pt_);
        out += '"';
    }
    out += " width=\"";
    append_number(out, rect.width * px_per_pt_);
    out += "\" height=\"";
    append_number(out, rect.height * px_per_pt_);
    out += '"';
}

void SvgCanvas::write_element(std::string& out, const Element& element) const {
    switch (element.kind) {
        case Kind::Lines:
        case Kind::Curve:
            out += "<path d=\"";
            out += element.path.text();
            out += "\" fill=\"none\"";
            stroke_attributes(out, element.pen);
            if (element.kind == Kind::Curve) {
                // SVG's default mitred joins would put spikes on the sharp turns of a curve.
                out += " stroke-linejoin=\"round\"";
            }
            clip_attribute(out, element.clip);
            out += "/>";
            break;
        case Kind::Texts:
            out += "<g font-family=\"";
            out += kFontFamily;
            out += '"';
            clip_attribute(out, element.clip);
            out += '>';
            out += element.markup;
            out += "</g>";
            break;
        case Kind::Other:
            out += element.markup;
            break;
    }
}

std::size_t SvgCanvas::pending_size() const {
    std::size_t size = 0;
    for (const Element& element : elements_) {
        // An estimate to reserve by, with a flat allowance for attributes; if it falls short, the
        // string just grows.
        size += element.path.text().size() + element.markup.size() + 160;
    }
    return size;
}

void SvgCanvas::finish(std::string& out) {
    out.reserve(out.size() + pending_size());
    for (const Element& element : elements_) {
        write_element(out, element);
    }
    // The clip stack and the clip numbers stay as they are. Marks drawn afterwards under a clip
    // still pushed refer to a clipPath in the text already written, so both pieces belong in one
    // document.
    elements_.clear();
}

const std::string& SvgCanvas::finish() {
    // Appends to what earlier calls left in out_, so the result is all the markup finished this
    // way so far.
    finish(out_);
    return out_;
}

}  // namespace strata::plot
