#pragma once
// A canvas that paints through QPainter onto a device at 72 units per inch (one unit is one
// point), used for the pages of a PDF. Texts are measured with Qt's metrics for that device. Line
// work is handed to the painter in whole thousandths of a point from the line origin, which keeps
// Qt's page streams short (see qt_canvas.cpp).

#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <memory>
#include <unordered_map>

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

class QPainterCanvas final : public Canvas {
  public:
    // `painter` is active on a device whose resolution is 72 dots per inch.
    QPainterCanvas(QPainter& painter, QImageStore& images);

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
    void set_line_origin(Point origin) override;

  private:
    QFont qfont(const Font& font) const;
    // Line work (segments, polylines, outlines, clips) is drawn in whole path units, texts and
    // images in points; these switch the painter's transform between the two when needed.
    void in_path_units();
    void in_points();
    QPointF path_point(double x, double y) const;
    QRectF path_rect(const Rect& rect) const;

    QPainter& painter_;
    QImageStore& images_;
    int clip_depth_ = 0;
    // The origin of the line work in whole path units from the page's top-left corner.
    double origin_x_ = 0.0;
    double origin_y_ = 0.0;
};

}  // namespace strata::plot
