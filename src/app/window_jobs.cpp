// The window's side of a job: the controls it holds, the progress bar and the status line while it
// runs. The job itself runs on BackgroundJob's thread.

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/log_plot_app.h"

namespace strata {

namespace {

constexpr int PROGRESS_BAR_CHARACTERS = 13;
// Row 14 holds Plot (column 1) and Quit (column 2): the bar takes the free cell beside Quit, so
// that showing it changes neither the layout nor the size of the window.
constexpr GridPlace PROGRESS_BAR_PLACE{14, 3, 1, pad_y(4), CellSide::right};

// The widgets a user could start a second job with or change the form with.
bool is_control(const QWidget& widget) {
    return qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
           qobject_cast<const QLineEdit*>(&widget) != nullptr ||
           qobject_cast<const QComboBox*>(&widget) != nullptr;
}

}  // namespace

void LogPlotApp::build_progress_bar() {
    widgets_.progress_bar = new QProgressBar;
    widgets_.progress_bar->setTextVisible(false);
    widgets_.progress_bar->setFixedWidth(
        PROGRESS_BAR_CHARACTERS *
        widgets_.progress_bar->fontMetrics().horizontalAdvance(QLatin1Char('0')));
    widgets_.progress_cell =
        place_in_grid(*widgets_.body_grid, widgets_.progress_bar, PROGRESS_BAR_PLACE);
    widgets_.progress_cell.frame->hide();
}

void LogPlotApp::run_job(BackgroundJob::Work work) {
    held_controls_.clear();
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget != widgets_.quit_button && is_control(*widget) && widget->isEnabled()) {
            widget->setEnabled(false);
            held_controls_.emplace_back(widget);
        }
    }
    // Busy until the job reports steps of its own.
    widgets_.progress_bar->setRange(0, 0);
    widgets_.progress_cell.frame->show();
    job_.start(std::move(work), [this] { end_job(); });
}

void LogPlotApp::end_job() {
    widgets_.progress_cell.frame->hide();
    widgets_.cancel_cell.frame->hide();
    widgets_.cancel_button->setEnabled(false);  // only a Plot enables it, once started
    for (const QPointer<QWidget>& widget : held_controls_) {
        if (!widget.isNull()) {
            widget->setEnabled(true);
        }
    }
    held_controls_.clear();
}

void LogPlotApp::show_progress(const std::string& text, int completed, int total) {
    set_message(text);
    if (total > 0) {
        widgets_.progress_bar->setRange(0, total);
        widgets_.progress_bar->setValue(completed);
    }
    services_.progress_shown();
}

}  // namespace strata
