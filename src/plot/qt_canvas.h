#pragma once
// A canvas that paints through QPainter onto a device at 72 units per inch (one unit is one
// point), used for the pages of a PDF. Texts are measured with Qt's metrics for that device.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <unordered_map>

#include "plot/canvas.h"

namespace strata::plot {

// One QImage per distinct bitmap (same size and pixels), so that Qt's PDF writer, which shares
// images by their cache key, stores a bitmap drawn on many pages only once.
class QImageStore {
  public:
    const QImage& image_for(const RgbaImage& image);

  private:
    std::unordered_multimap<std::size_t, QImage> images_;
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
    void draw_image(const RgbaImage& image, const Rect& target, double opacity) override;

  private:
    QFont qfont(const Font& font) const;

    QPainter& painter_;
    QImageStore& images_;
    int clip_depth_ = 0;
};

}  // namespace strata::plot
