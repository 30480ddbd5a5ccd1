#pragma once
// The scrolling, zooming view of a previewed log: the log drawn in bands of a fixed height into
// images kept for the bands near the screen, so that a scroll step only copies images; the PDF's
// page boundaries as thin lines with the page number in the margin; the depth under the pointer.

#include <QAbstractScrollArea>
#include <QImage>
#include <functional>
#include <map>
#include <optional>

#include "las/las_dataset.h"
#include "plot/qt_canvas.h"
#include "workflow/log_preview.h"

namespace strata {

class LogView final : public QAbstractScrollArea {
  public:
    explicit LogView(QWidget* parent = nullptr);

    // Shows `log` of `well` (both outliving the view while shown), or nothing.
    void show_log(const LasDataSet* well, const LogPreview* log);

    // Screen pixels per inch of paper: actual size at the screen's resolution, zoomed.
    double pixels_per_inch() const;
    double zoom() const { return zoom_; }
    // Zoom factors of actual size; steps double or halve it, Ctrl+wheel turns it freely.
    void set_zoom(double zoom);
    static constexpr double MIN_ZOOM = 0.125;
    static constexpr double MAX_ZOOM = 8.0;

    // The depth at the top of the screen, and at a height `y` in the view's pixels (none past
    // the log). Scrolling to a depth puts it at the top.
    double top_depth() const;
    std::optional<double> depth_at(int y) const;
    void scroll_to_depth(double depth);

    // Told the depth under the pointer when it moves (none when it leaves the log).
    std::function<void(std::optional<double>)> pointer_moved;

    // The bands drawn and kept, for the benchmark and the tests.
    std::size_t kept_bands() const { return bands_.size(); }
    static constexpr int BAND_PIXELS = 256;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    double pixels_per_depth_unit() const;
    int log_height_pixels() const;
    int log_width_pixels() const;
    const QImage& band(int number);
    void drop_far_bands(int first_shown, int last_shown);
    void update_scroll_range();
    void draw_page_boundaries(QPainter& painter) const;

    const LasDataSet* well_ = nullptr;
    const LogPreview* log_ = nullptr;
    double zoom_ = 1.0;
    std::map<int, QImage> bands_;
    plot::QImageStore images_;
    plot::QFontStore fonts_;
};

}  // namespace strata
