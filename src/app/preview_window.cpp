#include "app/preview_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>

#include "app/log_view.h"
#include "common/number_format.h"
#include "common/user_error.h"
#include "config/depth_units.h"
#include "las/las_reader.h"

namespace strata {

namespace {

constexpr int READOUT_DEPTH_DECIMALS = 2;
constexpr int READOUT_VALUE_DIGITS = 5;

QString html_colour(const plot::Color& color) {
    const auto channel = [](double value) {
        return static_cast<int>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
    };
    return QColor(channel(color.r), channel(color.g), channel(color.b)).name();
}

QString unit_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

}  // namespace

PreviewWell read_preview_well(const std::filesystem::path& las_path) {
    auto data = std::make_shared<const LasDataSet>(read_las(las_path));
    LasInspection inspection = inspect_las(*data);
    return {las_path, std::move(data), std::move(inspection)};
}

PreviewWindow::PreviewWindow(PreviewWell well, FormSource form, QWidget* parent)
    : QWidget(parent, Qt::Window), well_(std::move(well)), form_(std::move(form)) {
    build();
    follow_form();
}

PreviewWindow::PreviewWindow(const std::filesystem::path& las_path, FormSource form,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), form_(std::move(form)) {
    well_.las_path = las_path;
    build();
    pages_->setText(QStringLiteral("Reading %1\u2026")
                        .arg(QString::fromStdString(las_path.filename().string())));
    view_->hide();
    read_.start(
        [this, las_path]() -> BackgroundJob::Finish {
            try {
                auto well = std::make_shared<PreviewWell>(read_preview_well(las_path));
                return [this, well] {
                    well_ = std::move(*well);
                    if (!discarded_) {
                        follow_form();
                    }
                };
            } catch (const std::exception& error) {
                return [this, sentence = std::string(error.what())] {
                    pages_->setText(page_count_text());
                    failure_->setText(QString::fromStdString(sentence));
                    failure_->show();
                };
            }
        },
        [this] {
            if (discarded_ && testAttribute(Qt::WA_DeleteOnClose)) {
                deleteLater();
            }
        });
}

void PreviewWindow::build() {
    setWindowTitle(QStringLiteral("Preview \u2013 %1")
                       .arg(QString::fromStdString(well_.las_path.filename().string())));
    auto* layout = new QVBoxLayout(this);
    auto* status = new QHBoxLayout;
    pages_ = new QLabel(this);
    status->addWidget(pages_, 1);
    scale_ = new QLabel(this);
    status->addWidget(scale_);
    layout->addLayout(status);
    failure_ = new QLabel(this);
    failure_->setWordWrap(true);
    failure_->hide();
    layout->addWidget(failure_);
    view_ = new LogView(this);
    layout->addWidget(view_, 1);
    readout_ = new QLabel(this);
    readout_->setTextFormat(Qt::RichText);
    readout_->setWordWrap(true);
    layout->addWidget(readout_);
    view_->pointer_moved = [this](std::optional<double> depth) { show_readout(depth); };
    view_->scale_changed = [this] { scale_->setText(scale_text()); };
    view_->depth_clicked = [this](double depth) {
        // A top is kept at its measured depth, whatever depth the log is drawn in.
        const std::optional<double> measured =
            log_ ? measured_depth_at(log_->log, depth) : std::optional<double>(depth);
        if (depth_picked && measured) {
            depth_picked(*measured);
        }
    };
    resize(900, 800);

    poll_ = new QTimer(this);
    poll_->setInterval(FORM_POLL_MS);
    connect(poll_, &QTimer::timeout, this, [this] { follow_form(); });
    poll_->start();
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::follow_form() {
    if (!well_.data) {
        return;
    }
    const PlotForm form = form_();
    if (last_form_ && same_log_form(*last_form_, form)) {
        return;
    }
    last_form_ = form;
    ++redraws_;
    const double kept_depth = view_->top_depth();
    const bool had_log = log_.has_value();
    view_->show_log(nullptr, nullptr);
    try {
        log_ = preview_log(*well_.data, well_.inspection, well_.las_path, form);
        failure_->hide();
        view_->show();
        view_->show_log(well_.data.get(), &*log_);
        if (had_log) {
            view_->scroll_to_depth(kept_depth);
        }
    } catch (const UserError& error) {
        log_.reset();
        failure_->setText(QString::fromStdString(error.what()));
        failure_->show();
        view_->hide();
    }
    pages_->setText(page_count_text());
    scale_->setText(scale_text());
    readout_->clear();
}

QString PreviewWindow::status_text() const {
    return pages_->text();
}

QString PreviewWindow::scale_text() const {
    return log_ ? QString::fromStdString(view_->scale_caption()) : QString();
}

void PreviewWindow::discard() {
    if (reading()) {
        discarded_ = true;
        hide();
        return;
    }
    close();
}

void PreviewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window of its own beside the main one: a list modal to the main window (the tops) does
    // not block it.
    if (QWindow* window = windowHandle()) {
        window->setTransientParent(nullptr);
    }
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
    if (reading()) {
        // The read cannot be stopped midway: the window goes now, and itself once it returns.
        discarded_ = true;
        hide();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

QString PreviewWindow::failure_text() const {
    return log_ ? QString() : failure_->text();
}

QString PreviewWindow::page_count_text() const {
    if (!log_) {
        return QStringLiteral("No log to preview");
    }
    const auto count = static_cast<int>(log_->pages.size()) + log_->heading_pages;
    return count == 1 ? QStringLiteral("1 PDF page") : QStringLiteral("%1 PDF pages").arg(count);
}

QString PreviewWindow::readout_text(double depth) const {
    if (!log_) {
        return {};
    }
    const QString unit = unit_text(depth_unit_text(log_->log.vertical_scale.unit));
    QString text =
        QStringLiteral("Depth %1 %2")
            .arg(QString::fromStdString(format_fixed(depth, READOUT_DEPTH_DECIMALS)), unit);
    if (log_->log.survey && log_->log.survey->axis == DepthAxis::Tvd) {
        const std::optional<double> md = measured_depth_at(log_->log, depth);
        text +=
            md ? QStringLiteral(" TVD (MD %1 %2)")
                     .arg(QString::fromStdString(format_fixed(*md, READOUT_DEPTH_DECIMALS)), unit)
               : QStringLiteral(" TVD");
    }
    for (const CurveReading& reading : curve_readings(*well_.data, log_->log, depth)) {
        const QString value =
            reading.value
                ? QString::fromStdString(format_general(*reading.value, READOUT_VALUE_DIGITS))
                : QStringLiteral("\u2013");
        text += QStringLiteral("&nbsp;&nbsp; <span style=\"color:%1\">%2 %3 %4</span>")
                    .arg(html_colour(reading.color), escaped(reading.curve), value,
                         escaped(reading.unit));
    }
    return text;
}

void PreviewWindow::show_readout(std::optional<double> depth) {
    readout_->setText(depth ? readout_text(*depth) : QString());
}

}  // namespace strata
