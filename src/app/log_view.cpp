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

namespace strata {

namespace {

constexpr double POINTS_PER_INCH = 72.0;
constexpr double METERS_PER_INCH = 0.0254;
// Bands kept beyond those on screen, above and below, so that scrolling back is a copy too.
constexpr int SPARE_BANDS = 4;
constexpr double ZOOM_STEP = 2.0;
const QColor PAGE_LINE_COLOR(200, 40, 40);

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
    well_ = well;
    log_ = log;
    bands_.clear();
    update_scroll_range();
    viewport()->update();
}

double LogView::pixels_per_inch() const {
    return logicalDpiY() * zoom_;
}

void LogView::set_zoom(double zoom) {
    const double kept_depth = top_depth();
    zoom_ = std::clamp(zoom, MIN_ZOOM, MAX_ZOOM);
    bands_.clear();
    update_scroll_range();
    scroll_to_depth(kept_depth);
    viewport()->update();
}

double LogView::pixels_per_depth_unit() const {
    return log_ == nullptr ? 1.0 : log_->log.vertical_scale.inches_per_unit * pixels_per_inch();
}

int LogView::log_height_pixels() const {
    if (log_ == nullptr) {
        return 0;
    }
    const DepthInterval& drawn = log_->log.effective;
    return static_cast<int>(std::ceil((drawn.end - drawn.start) * pixels_per_depth_unit()));
}

int LogView::log_width_pixels() const {
    return log_ == nullptr
               ? 0
               : static_cast<int>(std::ceil(log_->log.columns.page_width * pixels_per_inch()));
}

double LogView::top_depth() const {
    if (log_ == nullptr) {
        return 0.0;
    }
    return log_->log.effective.start + verticalScrollBar()->value() / pixels_per_depth_unit();
}

std::optional<double> LogView::depth_at(int y) const {
    if (log_ == nullptr) {
        return std::nullopt;
    }
    const double depth = top_depth() + y / pixels_per_depth_unit();
    if (depth < log_->log.effective.start || depth > log_->log.effective.end) {
        return std::nullopt;
    }
    return depth;
}

void LogView::scroll_to_depth(double depth) {
    if (log_ == nullptr) {
        return;
    }
    const double pixels = (depth - log_->log.effective.start) * pixels_per_depth_unit();
    verticalScrollBar()->setValue(static_cast<int>(std::lround(pixels)));
}

void LogView::update_scroll_range() {
    QScrollBar& bar = *verticalScrollBar();
    bar.setRange(0, std::max(0, log_height_pixels() - viewport()->height()));
    bar.setPageStep(std::max(1, viewport()->height() - BAND_PIXELS / 8));
    QScrollBar& across = *horizontalScrollBar();
    across.setRange(0, std::max(0, log_width_pixels() - viewport()->width()));
    across.setPageStep(std::max(1, viewport()->width()));
}

const QImage& LogView::band(int number) {
    const auto kept = bands_.find(number);
    if (kept != bands_.end()) {
        return kept->second;
    }
    const double per_pixel = 1.0 / pixels_per_depth_unit();
    const DepthInterval& drawn = log_->log.effective;
    const double top = drawn.start + number * BAND_PIXELS * per_pixel;
    const double bottom = std::min(drawn.end, drawn.start + (number + 1) * BAND_PIXELS * per_pixel);
    const plot::Figure figure =
        log_band_figure(well_->index(), log_->log, log_->request.tops, top, bottom);

    // The canvas works in points on a device of 72 dots per inch; the painter's view maps the
    // points onto the band's pixels at the zoom.
    const int width = log_width_pixels();
    const int height = std::max(1, static_cast<int>(std::ceil((bottom - top) / per_pixel)));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    const int dots_per_meter = static_cast<int>(std::lround(POINTS_PER_INCH / METERS_PER_INCH));
    image.setDotsPerMeterX(dots_per_meter);
    image.setDotsPerMeterY(dots_per_meter);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const double points_per_pixel = POINTS_PER_INCH / pixels_per_inch();
        painter.setWindow(0, 0, static_cast<int>(std::lround(width * points_per_pixel)),
                          static_cast<int>(std::lround(height * points_per_pixel)));
        painter.setViewport(0, 0, width, height);
        plot::QPainterCanvas canvas(painter, images_, fonts_);
        plot::paint_figure(figure, canvas);
    }
    return bands_.emplace(number, std::move(image)).first->second;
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
    const int last = std::min((scrolled + viewport()->height()) / BAND_PIXELS,
                              std::max(0, (log_height - 1) / BAND_PIXELS));
    for (int number = first; number <= last; ++number) {
        painter.drawImage(QPoint(-across, number * BAND_PIXELS - scrolled), band(number));
    }
    drop_far_bands(first, last);
    draw_page_boundaries(painter);
}

void LogView::draw_page_boundaries(QPainter& painter) const {
    const int scrolled = verticalScrollBar()->value();
    const int across = horizontalScrollBar()->value();
    const int width = log_width_pixels();
    const DepthInterval& drawn = log_->log.effective;
    painter.setPen(QPen(PAGE_LINE_COLOR, 1.0));
    QFont font = painter.font();
    font.setPointSizeF(8.0);
    painter.setFont(font);
    for (const PageRange& page : log_->pages) {
        const int y = static_cast<int>(
                          std::lround((page.page_start - drawn.start) * pixels_per_depth_unit())) -
                      scrolled;
        if (y < -BAND_PIXELS || y > viewport()->height()) {
            continue;
        }
        if (page.page > 0) {
            painter.drawLine(-across, y, width - across, y);
        }
        painter.drawText(QPoint(4 - across, y + painter.fontMetrics().ascent() + 2),
                         QStringLiteral("p. %1").arg(page.page + 1));
    }
}

void LogView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    update_scroll_range();
}

void LogView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // 120 units to a notch: one notch zooms by an eighth of a doubling.
        set_zoom(zoom_ * std::pow(ZOOM_STEP, event->angleDelta().y() / 120.0 / 8.0));
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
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
            set_zoom(zoom_ * ZOOM_STEP);
            break;
        case Qt::Key_Minus:
            set_zoom(zoom_ / ZOOM_STEP);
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

void LogView::leaveEvent(QEvent* event) {
    if (pointer_moved) {
        pointer_moved(std::nullopt);
    }
    QAbstractScrollArea::leaveEvent(event);
}

}  // namespace strata
