#pragma once
// The scrolling, zooming view of a previewed log: the head of the log (track titles, curve rows
// and horizontal scales, and the well header when the form asks for it) held fixed at the top as
// the first PDF page draws it; under it the log drawn in bands of a fixed height into images
// kept for the bands near the screen, so that a scroll step only copies images; the PDF's page
// boundaries as thin lines with the page number in the margin; the depth under the pointer.

#include <QAbstractScrollArea>
#include <QImage>
#include <functional>
#include <map>
#include <optional>

#include "config/vertical_scales.h"
#include "las/las_dataset.h"
#include "plot/qt_canvas.h"
#include "workflow/log_preview.h"

namespace strata {

class LogView final : public QAbstractScrollArea {
  public:
    explicit LogView(QWidget* parent = nullptr);

    // Shows `log` of `well` (both outliving the view while shown), or nothing. A log at another
    // vertical scale than the one shown before starts at its own scale.
    void show_log(const LasDataSet* well, const LogPreview* log);

    // Screen pixels per inch of paper: actual size as far as the screen's resolution tells it.
    double pixels_per_inch() const;
    // The vertical scale the log is drawn at: the form's at first, then the zoom's (+/− and
    // Ctrl+wheel step through the rows of the depth unit, a fine wheel zooms freely between).
    VerticalScale shown_scale() const;
    void set_inches_per_unit(double inches_per_unit);
    void zoom_step(int direction);
    // "5 in / 100 ft", "1:200", or "× 1.37 of 5 in / 100 ft" between rows; empty without a log.
    std::string scale_caption() const;
    // Told when the shown scale changes.
    std::function<void()> scale_changed;

    // The depth at the top of the log's part of the screen, and at a height `y` in the view's
    // pixels (none over the head or past the log). Scrolling to a depth puts it at the top.
    double top_depth() const;
    std::optional<double> depth_at(int y) const;
    void scroll_to_depth(double depth);
    // Viewport pixels the fixed head takes at the top, and its image.
    int head_pixels() const { return head_.height(); }
    const QImage& head_image() const { return head_; }

    // Told the depth under the pointer when it moves (none when it leaves the log), and the depth
    // of a click of the left button on the log.
    std::function<void(std::optional<double>)> pointer_moved;
    std::function<void(double)> depth_clicked;

    // The bands drawn and kept, for the benchmark and the tests.
    std::size_t kept_bands() const { return bands_.size(); }
    static constexpr int BAND_PIXELS = 256;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    double pixels_per_depth_unit() const;
    int log_height_pixels() const;
    int log_width_pixels() const;
    int log_view_height() const;
    const QImage& band(int number);
    void draw_head();
    void drop_far_bands(int first_shown, int last_shown);
    void update_scroll_range();
    void draw_page_boundaries(QPainter& painter) const;

    const LasDataSet* well_ = nullptr;
    const LogPreview* log_ = nullptr;
    double inches_per_unit_ = 0.0;       // of the shown scale
    double form_inches_per_unit_ = 0.0;  // of the form's scale, when the log was shown
    QImage head_;
    std::map<int, QImage> bands_;
    plot::QImageStore images_;
    plot::QFontStore fonts_;
};

}  // namespace strata
