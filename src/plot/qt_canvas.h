#pragma once
// A canvas that paints through QPainter onto a device at 72 units per inch (one unit is one
// point), used for the pages of a PDF. Texts are measured with Qt's metrics for that device. Line
// work is handed to the painter in thousandths of a point from the line origin, which keeps Qt's
// page streams short (see qt_canvas.cpp).

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "plot/canvas.h"

namespace strata::plot {

// One QImage per distinct bitmap (same size and pixels), so that Qt's PDF writer, which shares
// images by their cache key, stores a bitmap drawn on many pages only once. The same shared image
// object is found again without looking at its pixels.
class QImageStore {
  public:
    const QImage& image_for(const std::shared_ptr<const RgbaImage>& image);

  private:
    const QImage& image_for_pixels(const RgbaImage& image);

    std::unordered_multimap<std::size_t, QImage> images_;
    // Images seen before, by address; an entry counts only while its image is still alive, since
    // another image may take the address of one that is gone.
    struct Seen {
        std::weak_ptr<const RgbaImage> image;
        const QImage* stored = nullptr;
    };
    std::unordered_map<const RgbaImage*, Seen> seen_;
};

// The fonts of one document, each resolved and measured by Qt once for a device: a fresh QFont
// looks its face up again on first use, for every text that makes one.
class QFontStore {
  public:
    const QFont& font(const Font& font);
    const QFontMetricsF& metrics(const Font& font, QPaintDevice* device);

  private:
    struct Entry {
        Font font;
        QFont qfont;
        std::optional<QFontMetricsF> metrics;
    };
    Entry& entry(const Font& font);

    std::vector<Entry> fonts_;  // a handful of sizes and weights: a list is quickest
};

class QPainterCanvas final : public Canvas {
  public:
    // `painter` is active on a device whose resolution is 72 dots per inch. The stores outlive
    // the canvas and are shared by every page drawn on that device.
    QPainterCanvas(QPainter& painter, QImageStore& images, QFontStore& fonts);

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
    void set_line_origin(Point origin) override;

  private:
    // Line work (segments, polylines, outlines, clips) is drawn in path units, thousandths of a
    // point from the line origin; texts and images in points. These switch the painter's transform
    // between the two when needed.
    void in_path_units();
    void in_points();
    QPointF path_point(double x, double y) const;        // a curve point: whole units
    QPointF exact_path_point(double x, double y) const;  // a place of the layout: kept exact
    QRectF path_rect(const Rect& rect) const;
    // The closed polygons (those of three corners or more) as one path in path units.
    QPainterPath polygons_path(const std::vector<std::vector<Point>>& polygons) const;

    QPainter& painter_;
    QImageStore& images_;
    QFontStore& fonts_;
    // Widths measured on this page, by font and text: a text is measured when it is placed and
    // again when it is drawn centred or right-aligned.
    std::unordered_map<std::string, double> widths_;
    std::optional<Font> painter_font_;  // the font last given to the painter by this canvas
    int clip_depth_ = 0;
    // The origin of the line work in whole path units from the page's top-left corner.
    double origin_x_ = 0.0;
    double origin_y_ = 0.0;
};

}  // namespace strata::plot
