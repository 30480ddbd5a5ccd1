#include "plot/svg_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "plot/png_encode.h"
#include "plot/text_metrics.h"

namespace strata::plot {

namespace {

constexpr const char* kFontFamily = "Liberation Sans, Arial, Helvetica, sans-serif";

std::string hex_color(const Color& c) {
    auto byte = [](double v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

}  // namespace

std::string svg_number(double value) {
    if (!std::isfinite(value)) return "0";
    long long hundredths = std::llround(value * 100.0);
    std::string text;
    if (hundredths < 0) {
        text.push_back('-');
        hundredths = -hundredths;
    }
    text += std::to_string(hundredths / 100);
    const int frac = static_cast<int>(hundredths % 100);
    if (frac != 0) {
        text.push_back('.');
        text.push_back(static_cast<char>('0' + frac / 10));
        if (frac % 10 != 0) text.push_back(static_cast<char>('0' + frac % 10));
    }
    return text;
}

std::string xml_escape(const std::string& text) {
    static constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch < 0x80) {
            switch (ch) {
                case '&':
                    out += "&amp;";
                    break;
                case '<':
                    out += "&lt;";
                    break;
                case '>':
                    out += "&gt;";
                    break;
                case '"':
                    out += "&quot;";
                    break;
                case '\'':
                    out += "&#39;";
                    break;
                case '\t':
                case '\n':
                case '\r':
                    out.push_back(static_cast<char>(ch));
                    break;
                default:
                    // Other control characters are not allowed in XML at all, not even escaped.
                    if (ch < 0x20 || ch == 0x7F) {
                        out += kReplacement;
                    } else {
                        out.push_back(static_cast<char>(ch));
                    }
            }
            ++i;
            continue;
        }
        // A multi-byte UTF-8 sequence is copied when well formed, else replaced byte by byte.
        const int length = ch >= 0xF0 && ch <= 0xF4   ? 4
                           : ch >= 0xE0               ? 3
                           : ch >= 0xC2 && ch <= 0xDF ? 2
                                                      : 0;
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        if (valid && length >= 3) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            // No overlong forms, no surrogates, nothing beyond U+10FFFF.
            if ((ch == 0xE0 && second < 0xA0) || (ch == 0xED && second >= 0xA0) ||
                (ch == 0xF0 && second < 0x90) || (ch == 0xF4 && second >= 0x90)) {
                valid = false;
            }
        }
        if (valid) {
            out.append(text, i, length);
            i += length;
        } else {
            out += kReplacement;
            ++i;
        }
    }
    return out;
}

SvgCanvas::SvgCanvas(double dpi, std::string id_prefix)
    : px_per_pt_(dpi / 72.0), id_prefix_(std::move(id_prefix)) {
    out_.reserve(16 * 1024);
}

double SvgCanvas::text_width_pt(const std::string& text, const Font& font) {
    return liberation_sans_width_pt(text, font);
}

FontMetrics SvgCanvas::font_metrics(const Font& font) {
    return liberation_sans_metrics(font);
}

void SvgCanvas::num(double pt) {
    out_ += svg_number(pt * px_per_pt_);
}

void SvgCanvas::close_open() {
    if (open_ == Open::Path) {
        out_ += "\" fill=\"none\"";
        stroke_attributes(path_pen_);
        if (path_clip_ >= 0) {
            out_ += " clip-path=\"url(#" + id_prefix_ + "c" + std::to_string(path_clip_) + ")\"";
        }
        out_ += "/>";
    } else if (open_ == Open::Texts) {
        out_ += "</g>";
    }
    open_ = Open::None;
}

void SvgCanvas::stroke_attributes(const Pen& pen) {
    out_ += " stroke=\"" + hex_color(pen.color) + "\" stroke-width=\"";
    num(pen.width_pt);
    out_ += '"';
    if (pen.color.alpha < 1.0) out_ += " stroke-opacity=\"" + svg_number(pen.color.alpha) + '"';
}

void SvgCanvas::clip_attribute() {
    if (clips_.empty()) return;
    out_ += " clip-path=\"url(#" + id_prefix_ + "c" + std::to_string(clips_.back().id) + ")\"";
}

void SvgCanvas::draw_segments(const std::vector<Segment>& segments, const Pen& pen) {
    if (segments.empty()) return;
    const int clip = clips_.empty() ? -1 : clips_.back().id;
    if (open_ != Open::Path || !(path_pen_.color == pen.color) ||
        path_pen_.width_pt != pen.width_pt || path_clip_ != clip) {
        close_open();
        out_ += "<path d=\"";
        open_ = Open::Path;
        path_pen_ = pen;
        path_clip_ = clip;
    }
    for (const Segment& s : segments) {
        const std::string ax = svg_number(s.a.x * px_per_pt_);
        const std::string ay = svg_number(s.a.y * px_per_pt_);
        const std::string bx = svg_number(s.b.x * px_per_pt_);
        const std::string by = svg_number(s.b.y * px_per_pt_);
        out_ += 'M' + ax + ' ' + ay;
        if (ay == by) {
            out_ += 'H' + bx;
        } else if (ax == bx) {
            out_ += 'V' + by;
        } else {
            out_ += 'L' + bx + ' ' + by;
        }
    }
}

void SvgCanvas::draw_polyline(const std::vector<Point>& points, const Pen& pen) {
    if (points.size() < 2) return;
    close_open();
    out_ += "<polyline points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) out_ += ' ';
        num(points[i].x);
        out_ += ',';
        num(points[i].y);
    }
    out_ += "\" fill=\"none\"";
    stroke_attributes(pen);
    out_ += " stroke-linejoin=\"round\"";
    clip_attribute();
    out_ += "/>";
}

void SvgCanvas::draw_rect_outline(const Rect& rect, const Pen& pen) {
    close_open();
    out_ += "<rect x=\"";
    num(rect.left);
    out_ += "\" y=\"";
    num(rect.top);
    out_ += "\" width=\"";
    num(rect.width);
    out_ += "\" height=\"";
    num(rect.height);
    out_ += "\" fill=\"none\"";
    stroke_attributes(pen);
    clip_attribute();
    out_ += "/>";
}

void SvgCanvas::push_clip(const Rect& rect) {
    Rect r = rect;
    if (!clips_.empty()) {
        const Rect& outer = clips_.back().rect;
        const double left = std::max(r.left, outer.left);
        const double top = std::max(r.top, outer.top);
        const double right = std::min(r.right(), outer.right());
        const double bottom = std::min(r.bottom(), outer.bottom());
        r = Rect{left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
    }
    close_open();
    const int id = next_clip_++;
    out_ += "<clipPath id=\"" + id_prefix_ + "c" + std::to_string(id) + "\"><rect x=\"";
    num(r.left);
    out_ += "\" y=\"";
    num(r.top);
    out_ += "\" width=\"";
    num(r.width);
    out_ += "\" height=\"";
    num(r.height);
    out_ += "\"/></clipPath>";
    clips_.push_back({r, id});
}

void SvgCanvas::pop_clip() {
    if (clips_.empty()) throw std::logic_error("pop_clip without push_clip");
    close_open();
    clips_.pop_back();
}

void SvgCanvas::draw_text(const TextRun& text) {
    if (open_ != Open::Texts) {
        close_open();
        out_ += "<g font-family=\"";
        out_ += kFontFamily;
        out_ += "\">";
        open_ = Open::Texts;
    }
    const std::string x = svg_number(text.anchor.x * px_per_pt_);
    const std::string y = svg_number(text.anchor.y * px_per_pt_);
    out_ += "<text x=\"" + x + "\" y=\"" + y + "\" font-size=\"";
    num(text.font.size_pt);
    out_ += '"';
    if (text.font.bold) out_ += " font-weight=\"bold\"";
    if (text.halign == HAlign::Center) out_ += " text-anchor=\"middle\"";
    if (text.halign == HAlign::Right) out_ += " text-anchor=\"end\"";
    if (text.rotation_deg != 0.0) {
        out_ += " transform=\"rotate(" + svg_number(-text.rotation_deg) + ' ' + x + ' ' + y + ")\"";
    }
    if (!(text.color == Color{})) out_ += " fill=\"" + hex_color(text.color) + '"';
    if (text.color.alpha < 1.0) out_ += " fill-opacity=\"" + svg_number(text.color.alpha) + '"';
    clip_attribute();
    out_ += '>' + xml_escape(text.text) + "</text>";
}

void SvgCanvas::draw_image(const std::shared_ptr<const RgbaImage>& shared, const Rect& target,
                           double opacity) {
    if (!shared || shared->width <= 0 || shared->height <= 0) return;
    const RgbaImage& image = *shared;
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        throw std::invalid_argument("Image pixels do not match its size.");
    }
    close_open();
    out_ += "<image x=\"";
    num(target.left);
    out_ += "\" y=\"";
    num(target.top);
    out_ += "\" width=\"";
    num(target.width);
    out_ += "\" height=\"";
    num(target.height);
    out_ += "\" preserveAspectRatio=\"none\"";
    if (opacity < 1.0) out_ += " opacity=\"" + svg_number(opacity) + '"';
    clip_attribute();
    out_ += " xlink:href=\"data:image/png;base64," + base64_encode(encode_png(image)) + "\"/>";
}

const std::string& SvgCanvas::finish() {
    close_open();
    return out_;
}

}  // namespace strata::plot
