#include "app/log_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "plot/painter.h"
#include "render/log_band.h"
#include "render/log_pages.h"
#include "render/tvd_log.h"
#include "workflow/app_identity.h"
#include "workflow/log_preview_scale.h"

namespace strata {

namespace {

constexpr double POINTS_PER_INCH = 72.0;
constexpr double METERS_PER_INCH = 0.0254;
// Bands kept beyond those on screen, above and below, so that scrolling back is a copy too.
constexpr int SPARE_BANDS = 4;
// A wheel's notch; a fine wheel or a touch pad turns less, and zooms freely: a notch's turn by
// an eighth of a doubling.
constexpr int WHEEL_NOTCH = 120;
constexpr double FREE_ZOOM_PER_NOTCH = 1.0 / 8.0;
// A screen that reports a resolution outside these is taken at its logical one.
constexpr double LEAST_PLAUSIBLE_DPI = 50.0;
constexpr double GREATEST_PLAUSIBLE_DPI = 600.0;
const QColor PAGE_LINE_COLOR(200, 40, 40);

// `figure` painted into an image `width` x `height` pixels at `pixels_per_inch`. The canvas works
// in points on a device of 72 dots per inch and sets the painter's transform itself, so the
// image's device pixel ratio, not the painter's window, maps the points onto its pixels.
QImage figure_image(const plot::Figure& figure, int width, int height, double pixels_per_inch,
                    plot::QImageStore& images, plot::QFontStore& fonts) {
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32_Premultiplied);
    const int dots_per_meter = static_cast<int>(std::lround(POINTS_PER_INCH / METERS_PER_INCH));
    image.setDotsPerMeterX(dots_per_meter);
    image.setDotsPerMeterY(dots_per_meter);
    image.setDevicePixelRatio(pixels_per_inch / POINTS_PER_INCH);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        plot::QPainterCanvas canvas(painter, images, fonts);
        plot::paint_figure(figure, canvas);
    }
    image.setDevicePixelRatio(1.0);  // drawn on screen pixel for pixel
    return image;
}

}  // namespace

LogView::LogView(QWidget* parent) : QAbstractScrollArea(parent) {
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(BAND_PIXELS / 8);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(),
            [this](int) { viewport()->update(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(),
            [this](int) { viewport()->update(); });
}

void LogView::show_log(const LasDataSet* well, const LogPreview* log) {
    // The form's scale, not the zoom, decides: a log shown anew at the same scale keeps the zoom.
    const bool rescaled =
        log != nullptr && log->log.vertical_scale.inches_per_unit != form_inches_per_unit_;
    well_ = well;
    log_ = log;
    bands_.clear();
    if (rescaled) {
        form_inches_per_unit_ = log_->log.vertical_scale.inches_per_unit;
        inches_per_unit_ = form_inches_per_unit_;
    }
    draw_head();
    update_scroll_range();
    viewport()->update();
    if (rescaled && scale_changed) {
        scale_changed();
    }
}

double LogView::pixels_per_inch() const {
    const double physical = physicalDpiY();
    return physical >= LEAST_PLAUSIBLE_DPI && physical <= GREATEST_PLAUSIBLE_DPI ? physical
                                                                                 : logicalDpiY();
}

VerticalScale LogView::shown_scale() const {
    if (log_ == nullptr) {
        return {};
    }
    return shown_vertical_scale(log_->log.vertical_scale.unit, inches_per_unit_);
}

void LogView::set_inches_per_unit(double inches_per_unit) {
    if (log_ == nullptr) {
        return;
    }
    const double kept_depth = top_depth();
    inches_per_unit_ = clamped_scale(log_->log.vertical_scale.unit, inches_per_unit);
    bands_.clear();
    update_scroll_range();
    scroll_to_depth(kept_depth);
    viewport()->update();
    if (scale_changed) {
        scale_changed();
    }
}

void LogView::zoom_step(int direction) {
    if (log_ != nullptr) {
        set_inches_per_unit(
            stepped_scale(log_->log.vertical_scale.unit, inches_per_unit_, direction));
    }
}

std::string LogView::scale_caption() const {
    return log_ == nullptr ? std::string()
                           : shown_scale_caption(inches_per_unit_, log_->log.vertical_scale);
}

double LogView::pixels_per_depth_unit() const {
    return log_ == nullptr ? 1.0 : inches_per_unit_ * pixels_per_inch();
}

int LogView::log_height_pixels() const {
    if (log_ == nullptr) {
        return 0;
    }
    const DepthInterval drawn = drawn_interval(log_->log);
    return static_cast<int>(std::ceil((drawn.end - drawn.start) * pixels_per_depth_unit()));
}

int LogView::log_width_pixels() const {
    return log_ == nullptr
               ? 0
               : static_cast<int>(std::ceil(log_->log.columns.page_width * pixels_per_inch()));
}

int LogView::log_view_height() const {
    return std::max(1, viewport()->height() - head_pixels());
}

double LogView::top_depth() const {
    if (log_ == nullptr) {
        return 0.0;
    }
    return drawn_interval(log_->log).start + verticalScrollBar()->value() / pixels_per_depth_unit();
}

std::optional<double> LogView::depth_at(int y) const {
    if (log_ == nullptr || y < head_pixels()) {
        return std::nullopt;
    }
    const double depth = top_depth() + (y - head_pixels()) / pixels_per_depth_unit();
    const DepthInterval drawn = drawn_interval(log_->log);
    if (depth < drawn.start || depth > drawn.end) {
        return std::nullopt;
    }
    return depth;
}

void LogView::scroll_to_depth(double depth) {
    if (log_ == nullptr) {
        return;
    }
    const double pixels = (depth - drawn_interval(log_->log).start) * pixels_per_depth_unit();
    verticalScrollBar()->setValue(static_cast<int>(std::lround(pixels)));
}

void LogView::update_scroll_range() {
    QScrollBar& bar = *verticalScrollBar();
    bar.setRange(0, std::max(0, log_height_pixels() - log_view_height()));
    bar.setPageStep(std::max(1, log_view_height() - BAND_PIXELS / 8));
    QScrollBar& across = *horizontalScrollBar();
    across.setRange(0, std::max(0, log_width_pixels() - viewport()->width()));
    across.setPageStep(std::max(1, viewport()->width()));
}

void LogView::draw_head() {
    if (log_ == nullptr || well_ == nullptr) {
        head_ = QImage();
        return;
    }
    const LogPages pages = log_pages(*well_, log_->log, log_->request, std::string(APP_TITLE));
    const LogHead head = log_head(pages);
    // Without the well header the page's title lines are left to the window's title.
    const double from_in = log_->request.well_header ? 0.0 : head.titles_top_in;
    const double ppi = pixels_per_inch();
    // One pixel more shows the tracks' top edge.
    const int bottom = static_cast<int>(std::ceil(head.tracks_top_in * ppi)) + 1;
    const int top = static_cast<int>(std::floor(from_in * ppi));
    head_ = figure_image(head.first_page, log_width_pixels(), bottom, ppi, images_, fonts_)
                .copy(0, top, log_width_pixels(), bottom - top);
}

const QImage& LogView::band(int number) {
    const auto kept = bands_.find(number);
    if (kept != bands_.end()) {
        return kept->second;
    }
    const double per_pixel = 1.0 / pixels_per_depth_unit();
    const DepthInterval drawn = drawn_interval(log_->log);
    const double top = drawn.start + number * BAND_PIXELS * per_pixel;
    const double bottom = std::min(drawn.end, drawn.start + (number + 1) * BAND_PIXELS * per_pixel);
    const plot::Figure figure = log_band_figure(drawn_depths(*well_, log_->log), log_->log,
                                                drawn_tops(log_->request, log_->log), top, bottom,
                                                shown_scale(), well_->index());
    const int height = std::max(1, static_cast<int>(std::ceil((bottom - top) / per_pixel)));
    return bands_
        .emplace(number, figure_image(figure, log_width_pixels(), height, pixels_per_inch(),
                                      images_, fonts_))
        .first->second;
}

void LogView::drop_far_bands(int first_shown, int last_shown) {
    std::erase_if(bands_, [&](const auto& kept) {
        return kept.first < first_shown - SPARE_BANDS || kept.first > last_shown + SPARE_BANDS;
    });
}

void LogView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().window());
    if (log_ == nullptr || well_ == nullptr) {
        return;
    }
    const int scrolled = verticalScrollBar()->value();
    const int across = horizontalScrollBar()->value();
    const int log_height = log_height_pixels();
    const int first = scrolled / BAND_PIXELS;
    const int last = std::min((scrolled + log_view_height()) / BAND_PIXELS,
                              std::max(0, (log_height - 1) / BAND_PIXELS));
    painter.save();
    painter.setClipRect(0, head_pixels(), viewport()->width(), log_view_height());
    painter.translate(0, head_pixels());
    for (int number = first; number <= last; ++number) {
        painter.drawImage(QPoint(-across, number * BAND_PIXELS - scrolled), band(number));
    }
    drop_far_bands(first, last);
    draw_page_boundaries(painter);
    painter.restore();
    painter.drawImage(QPoint(-across, 0), head_);
}

void LogView::draw_page_boundaries(QPainter& painter) const {
    const int scrolled = verticalScrollBar()->value();
    const int across = horizontalScrollBar()->value();
    const int width = log_width_pixels();
    const DepthInterval drawn = drawn_interval(log_->log);
    painter.setPen(QPen(PAGE_LINE_COLOR, 1.0));
    QFont font = painter.font();
    font.setPointSizeF(8.0);
    painter.setFont(font);
    for (const PageRange& page : log_->pages) {
        const int y = static_cast<int>(
                          std::lround((page.page_start - drawn.start) * pixels_per_depth_unit())) -
                      scrolled;
        if (y < -BAND_PIXELS || y > log_view_height()) {
            continue;
        }
        if (page.page > 0) {
            painter.drawLine(-across, y, width - across, y);
        }
        painter.drawText(QPoint(4 - across, y + painter.fontMetrics().ascent() + 2),
                         QStringLiteral("p. %1").arg(page.page + 1 + log_->heading_pages));
    }
}

void LogView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    update_scroll_range();
}

void LogView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    const int turned = event->angleDelta().y();
    if (event->pixelDelta().isNull() && turned != 0 && turned % WHEEL_NOTCH == 0) {
        for (int notch = 0; notch < std::abs(turned / WHEEL_NOTCH); ++notch) {
            zoom_step(turned > 0 ? 1 : -1);
        }
    } else {
        const double notches = event->pixelDelta().isNull()
                                   ? turned / static_cast<double>(WHEEL_NOTCH)
                                   : event->pixelDelta().y() / static_cast<double>(WHEEL_NOTCH);
        set_inches_per_unit(inches_per_unit_ * std::pow(2.0, notches * FREE_ZOOM_PER_NOTCH));
    }
    event->accept();
}

void LogView::keyPressEvent(QKeyEvent* event) {
    QScrollBar& bar = *verticalScrollBar();
    switch (event->key()) {
        case Qt::Key_PageDown:
            bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
            break;
        case Qt::Key_PageUp:
            bar.triggerAction(QAbstractSlider::SliderPageStepSub);
            break;
        case Qt::Key_Home:
            bar.setValue(bar.minimum());
            break;
        case Qt::Key_End:
            bar.setValue(bar.maximum());
            break;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoom_step(1);
            break;
        case Qt::Key_Minus:
            zoom_step(-1);
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
}

void LogView::mouseMoveEvent(QMouseEvent* event) {
    if (pointer_moved) {
        pointer_moved(depth_at(static_cast<int>(event->position().y())));
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void LogView::mousePressEvent(QMouseEvent* event) {
    const std::optional<double> depth = depth_at(static_cast<int>(event->position().y()));
    if (event->button() == Qt::LeftButton && depth && depth_clicked) {
        depth_clicked(*depth);
        event->accept();
        return;
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void LogView::leaveEvent(QEvent* event) {
    if (pointer_moved) {
        pointer_moved(std::nullopt);
    }
    QAbstractScrollArea::leaveEvent(event);
}

}  // namespace strata
