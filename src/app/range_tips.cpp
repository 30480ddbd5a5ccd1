// The tooltip of a track row's Range list and "…" button on automatic limits: the limits the
// plot will use, worked out by the preview's preparation of the log as the form stands (from the
// open preview's well, or the well read for the tip).

#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QObject>
#include <QToolTip>
#include <exception>
#include <memory>

#include "app/log_plot_app.h"
#include "app/preview_window.h"
#include "workflow/log_preview.h"

namespace strata {

namespace {

// Shows `tip(row)` in place of a widget's own tooltip where it is not empty.
class RangeTipFilter final : public QObject {
  public:
    RangeTipFilter(QObject* parent, int row, std::function<QString(int)> tip)
        : QObject(parent), row_(row), tip_(std::move(tip)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        const QString limits = tip_(row_);
        if (widget == nullptr || limits.isEmpty()) {
            return false;
        }
        const QString own = widget->toolTip();
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           own.isEmpty() ? limits : own + QStringLiteral("\n") + limits, widget);
        return true;
    }

  private:
    int row_;
    std::function<QString(int)> tip_;
};

}  // namespace

QString LogPlotApp::range_tip(int row) const {
    if (!well_ || row < 0) {
        return {};
    }
    try {
        const PlotForm form = form_values();
        if (row >= form.track_count) {
            return {};
        }
        std::shared_ptr<const LasDataSet> data;
        LasInspection inspection = well_->inspection;
        const auto* preview = dynamic_cast<const PreviewWindow*>(preview_.data());
        if (preview != nullptr && preview->well().data &&
            preview->well().las_path == well_->las_path) {
            data = preview->well().data;
        } else {
            PreviewWell read = read_preview_well(well_->las_path);
            data = read.data;
            inspection = std::move(read.inspection);
        }
        const LogPreview log = preview_log(*data, inspection, well_->las_path, form);
        const auto text = automatic_limits_text(log, static_cast<std::size_t>(row));
        return text ? QString::fromStdString(*text) : QString();
    } catch (const std::exception&) {
        return {};  // a form that does not validate has no limits to tell
    }
}

void LogPlotApp::install_range_tips() {
    const auto tip = [this](int row) { return range_tip(row); };
    for (int row = 0; row < static_cast<int>(MAX_TRACKS); ++row) {
        QWidget* preset = widgets_.track_lists[row].preset;
        preset->installEventFilter(new RangeTipFilter(preset, row, tip));
        QWidget* options = widgets_.track_cells[row].options.widget;
        options->installEventFilter(new RangeTipFilter(options, row, tip));
    }
}

}  // namespace strata
