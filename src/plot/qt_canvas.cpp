#include "plot/qt_canvas.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "plot/text_metrics.h"

namespace strata::plot {

namespace {

constexpr const char* kFontFamily = "Liberation Sans";

QColor qcolor(const Color& c) {
    return QColor::fromRgbF(static_cast<float>(c.r), static_cast<float>(c.g),
                            static_cast<float>(c.b), static_cast<float>(c.alpha));
}

// Line work is drawn in thousandths of a point counted from the origin of its axes. Qt's PDF
// engine writes a whole number without a fraction ("20775" in place of "174.794999"), and the grid
// of every track comes out in the same words, so the page streams are shorter and much quicker to
// compress. Curve points are rounded to whole units: a thousandth of a point is far below what any
// screen or printer resolves. Grid lines, ticks and frames keep their exact place (whole units at
// the usual scales, nine digits otherwise): a thin line a fraction of a unit off may snap to the
// neighbouring row of pixels in a reader.
constexpr double kPathUnitsPerPoint = 1000.0;

// Qt's PDF writer prints a number through a 32-bit unsigned whole part and writes garbage above
// 2^32. Line work is kept within 4e9 units (4e6 pt, 1.4 km) of its origin: a point farther off (a
// spike of a bad reading) still lies far off the page, and a line towards it turns by a
// millionth of its height difference per point it runs on the page.
constexpr double kMaxPathUnits = 4e9;

double path_units(double pt) {
    return std::nearbyint(pt * kPathUnitsPerPoint);
}

// `units` as the whole number it is meant to be when it lies within rounding noise of one.
double settled_units(double units) {
    const double whole = std::nearbyint(units);
    return std::abs(units - whole) < 1e-6 ? whole : units;
}

QPen qpen(const Pen& pen, Qt::PenCapStyle cap, Qt::PenJoinStyle join) {
    QPen q(qcolor(pen.color));
    q.setWidthF(pen.width_pt * kPathUnitsPerPoint);
    q.setCapStyle(cap);
    q.setJoinStyle(join);
    // Qt counts a dash pattern in pen widths.
    if (const std::optional<DashPattern> pattern = dash_pattern(pen.dash)) {
        q.setDashPattern({pattern->on, pattern->off});
    }
    return q;
}

std::size_t pixel_hash(const RgbaImage& image) {
    // FNV-1a over the size and the pixels, eight bytes at a time.
    std::uint64_t h = 1469598103934665603ULL;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ULL; };
    mix(static_cast<std::uint64_t>(image.width));
    mix(static_cast<std::uint64_t>(image.height));
    const std::uint8_t* p = image.pixels.data();
    const std::size_t n = image.pixels.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t v;
        std::memcpy(&v, p + i, 8);
        mix(v);
    }
    for (; i < n; ++i) {
        mix(p[i]);
    }
    return static_cast<std::size_t>(h);
}

bool same_pixels(const QImage& q, const RgbaImage& image) {
    if (q.width() != image.width || q.height() != image.height) {
        return false;
    }
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        if (std::memcmp(q.constScanLine(y), image.pixels.data() + y * row, row) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

const QImage& QImageStore::image_for(const std::shared_ptr<const RgbaImage>& image) {
    const auto it = seen_.find(image.get());
    if (it != seen_.end() && it->second.image.lock() == image) {
        return *it->second.stored;
    }
    const QImage& stored = image_for_pixels(*image);
    std::erase_if(seen_, [](const auto& entry) { return entry.second.image.expired(); });
    seen_[image.get()] = Seen{image, &stored};
    return stored;
}

const QImage& QImageStore::image_for_pixels(const RgbaImage& image) {
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        throw std::invalid_argument("Image pixels do not match its size.");
    }
    const std::size_t key = pixel_hash(image);
    auto [first, last] = images_.equal_range(key);
    for (auto it = first; it != last; ++it) {
        if (same_pixels(it->second, image)) {
            return it->second;
        }
    }
    QImage q(image.width, image.height, QImage::Format_RGBA8888);
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(q.scanLine(y), image.pixels.data() + y * row, row);
    }
    return images_.emplace(key, std::move(q))->second;
}

QFontStore::Entry& QFontStore::entry(const Font& font) {
    for (Entry& e : fonts_) {
        if (e.font.size_pt == font.size_pt && e.font.bold == font.bold) {
            return e;
        }
    }
    QFont q(QString::fromLatin1(kFontFamily));
    q.setPointSizeF(font.size_pt);
    q.setBold(font.bold);
    return fonts_.emplace_back(Entry{font, q, std::nullopt});
}

const QFont& QFontStore::font(const Font& font) {
    return entry(font).qfont;
}

const QFontMetricsF& QFontStore::metrics(const Font& font, QPaintDevice* device) {
    Entry& e = entry(font);
    if (!e.metrics) {
        e.metrics.emplace(e.qfont, device);
    }
    return *e.metrics;
}

QPainterCanvas::QPainterCanvas(QPainter& painter, QImageStore& images, QFontStore& fonts)
    : painter_(painter), images_(images), fonts_(fonts) {}

double QPainterCanvas::text_width_pt(const std::string& text, const Font& font) {
    std::string key = text;
    key += '\0';
    key += std::to_string(font.size_pt);
    key += font.bold ? 'b' : 'r';
    const auto [it, added] = widths_.try_emplace(std::move(key), 0.0);
    if (added) {
        it->second = fonts_.metrics(font, painter_.device())
                         .horizontalAdvance(
                             QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    return it->second;
}

FontMetrics QPainterCanvas::font_metrics(const Font& font) {
    // The extents of the face itself, the same on every canvas, so that anchoring agrees.
    return liberation_sans_metrics(font);
}

void QPainterCanvas::set_line_origin(Point origin) {
    origin_x_ = path_units(origin.x);
    origin_y_ = path_units(origin.y);
}

QPointF QPainterCanvas::path_point(double x, double y) const {
    return {std::clamp(path_units(x) - origin_x_, -kMaxPathUnits, kMaxPathUnits),
            std::clamp(path_units(y) - origin_y_, -kMaxPathUnits, kMaxPathUnits)};
}

QPointF QPainterCanvas::exact_path_point(double x, double y) const {
    return {std::clamp(settled_units(x * kPathUnitsPerPoint - origin_x_), -kMaxPathUnits,
                       kMaxPathUnits),
            std::clamp(settled_units(y * kPathUnitsPerPoint - origin_y_), -kMaxPathUnits,
                       kMaxPathUnits)};
}

void QPainterCanvas::in_path_units() {
    constexpr double scale = 1.0 / kPathUnitsPerPoint;
    const QTransform units(scale, 0.0, 0.0, scale, origin_x_ * scale, origin_y_ * scale);
    if (painter_.worldTransform() != units) {
        painter_.setWorldTransform(units);
    }
}

void QPainterCanvas::in_points() {
    if (!painter_.worldTransform().isIdentity()) {
        painter_.resetTransform();
    }
}

void QPainterCanvas::draw_segments(const std::vector<Segment>& segments, const Pen& pen) {
    if (segments.empty()) {
        return;
    }
    std::vector<QLineF> lines;
    lines.reserve(segments.size());
    for (const Segment& s : segments) {
        lines.emplace_back(exact_path_point(s.a.x, s.a.y), exact_path_point(s.b.x, s.b.y));
    }
    in_path_units();
    painter_.setPen(qpen(pen, pen.round_caps ? Qt::RoundCap : Qt::FlatCap, Qt::MiterJoin));
    painter_.drawLines(lines.data(), static_cast<int>(lines.size()));
}

void QPainterCanvas::draw_polyline(const std::vector<Point>& points, const Pen& pen) {
    if (points.size() < 2) {
        return;
    }
    std::vector<QPointF> q;
    q.reserve(points.size());
    for (const Point& p : points) {
        q.push_back(path_point(p.x, p.y));
    }
    in_path_units();
    painter_.setPen(qpen(pen, Qt::FlatCap, Qt::RoundJoin));
    painter_.drawPolyline(q.data(), static_cast<int>(q.size()));
}

void QPainterCanvas::fill_polygons(const std::vector<std::vector<Point>>& polygons,
                                   const Color& color) {
    const QPainterPath path = polygons_path(polygons);
    if (path.isEmpty()) {
        return;
    }
    in_path_units();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(QBrush(qcolor(color)));
    painter_.drawPath(path);
    painter_.setBrush(Qt::NoBrush);
}

QPainterPath QPainterCanvas::polygons_path(const std::vector<std::vector<Point>>& polygons) const {
    QPainterPath path;
    for (const std::vector<Point>& polygon : polygons) {
        if (polygon.size() < 3) {
            continue;
        }
        QPolygonF q;
        q.reserve(static_cast<qsizetype>(polygon.size()));
        for (const Point& p : polygon) {
            q.append(path_point(p.x, p.y));
        }
        path.addPolygon(q);
        path.closeSubpath();
    }
    return path;
}

QRectF QPainterCanvas::path_rect(const Rect& rect) const {
    const QPointF top_left = exact_path_point(rect.left, rect.top);
    const QPointF bottom_right = exact_path_point(rect.right(), rect.bottom());
    return QRectF(top_left, bottom_right);
}

void QPainterCanvas::draw_rect_outline(const Rect& rect, const Pen& pen) {
    in_path_units();
    painter_.setPen(qpen(pen, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(path_rect(rect));
}

void QPainterCanvas::push_clip(const Rect& rect) {
    painter_.save();
    // The clip is kept exactly where it was asked for, in points; the painter maps it to the page
    // at once. Going back to path units straight after costs nothing in the page: Qt writes a new
    // clip together with the transform in force at the next drawing.
    in_points();
    painter_.setClipRect(QRectF(rect.left, rect.top, rect.width, rect.height),
                         clip_depth_ == 0 ? Qt::ReplaceClip : Qt::IntersectClip);
    in_path_units();
    ++clip_depth_;
}

void QPainterCanvas::push_clip(const std::vector<std::vector<Point>>& polygons) {
    painter_.save();
    // In path units, on the very corners a fill of the same polygons is drawn on.
    const QPainterPath path = polygons_path(polygons);
    in_path_units();
    painter_.setClipPath(path, clip_depth_ == 0 ? Qt::ReplaceClip : Qt::IntersectClip);
    ++clip_depth_;
}

void QPainterCanvas::pop_clip() {
    if (clip_depth_ == 0) {
        throw std::logic_error("pop_clip without push_clip");
    }
    --clip_depth_;
    painter_.restore();
}

void QPainterCanvas::draw_text(const TextRun& text) {
    in_points();
    const QString q = QString::fromUtf8(text.text.data(), static_cast<qsizetype>(text.text.size()));
    // QPainter makes the font anew for its device on every setFont, and looks its face up again.
    if (!painter_font_ || painter_font_->size_pt != text.font.size_pt ||
        painter_font_->bold != text.font.bold) {
        painter_.setFont(fonts_.font(text.font));
        painter_font_ = text.font;
    }
    painter_.setPen(QPen(qcolor(text.color)));
    double shift = 0.0;
    if (text.halign != HAlign::Left) {
        const double w = text_width_pt(text.text, text.font);
        shift = text.halign == HAlign::Center ? w / 2 : w;
    }
    if (text.rotation_deg == 0.0) {
        painter_.drawText(QPointF(text.anchor.x - shift, text.anchor.y), q);
        return;
    }
    painter_.save();
    painter_.translate(text.anchor.x, text.anchor.y);
    painter_.rotate(-text.rotation_deg);  // counter-clockwise on a y-down device
    painter_.drawText(QPointF(-shift, 0.0), q);
    painter_.restore();
}

void QPainterCanvas::draw_image(const std::shared_ptr<const RgbaImage>& image, const Rect& target,
                                double opacity) {
    if (!image || image->width <= 0 || image->height <= 0) {
        return;
    }
    const QImage& q = images_.image_for(image);
    in_points();
    painter_.save();
    painter_.setOpacity(opacity);
    painter_.drawImage(QRectF(target.left, target.top, target.width, target.height), q);
    painter_.restore();
}

}  // namespace strata::plot
