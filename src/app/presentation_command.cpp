// Presentation...: the button beside the full-heading choice and its dialog, whose choices the
// form carries to the Plot, the preview and the companion record.

#include <QGridLayout>
#include <QPushButton>
#include <string>
#include <vector>

#include "app/handler_guard.h"
#include "app/log_plot_app.h"
#include "app/presentation_dialog.h"

namespace strata {

namespace {

// Row 12 holds the well header and the full heading (columns 4 and 5): the button follows them.
constexpr GridPlace PRESENTATION_PLACE{12, 6, 1, pad_xy(6, 10, 0), CellSide::left};
const QString PRESENTATION_TIP =
    QStringLiteral("Page headers, the tail, the depth column and the grid of the log");

// "Presentation: page headers, tail, depth column after the first track, decimal grid" (what the
// form has on), or the plain tip.
QString presentation_tip(const LogPresentation& shown) {
    std::vector<std::string> parts;
    if (shown.page_headers) {
        parts.emplace_back("page headers");
    }
    if (shown.tail) {
        parts.emplace_back("tail");
    }
    if (shown.depth_track == DepthTrack::AfterFirst) {
        parts.emplace_back("depth column after the first track");
    }
    if (shown.grid == TrackGrid::Decimal) {
        parts.emplace_back("decimal grid");
    }
    if (parts.empty()) {
        return PRESENTATION_TIP;
    }
    std::string tip = "Presentation: ";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        tip += (i == 0 ? "" : ", ") + parts[i];
    }
    return QString::fromStdString(tip);
}

}  // namespace

void LogPlotApp::build_presentation_button() {
    widgets_.presentation_button = new QPushButton(QStringLiteral("Presentation\u2026"));
    widgets_.presentation_button->setEnabled(false);  // until a well is open
    show_presentation();
    place_in_grid(*widgets_.body_grid, widgets_.presentation_button, PRESENTATION_PLACE);
    QObject::connect(widgets_.presentation_button, &QPushButton::clicked,
                     widgets_.presentation_button,
                     [this] { run_guarded([&] { edit_presentation(); }); });
}

void LogPlotApp::show_presentation() {
    widgets_.presentation_button->setToolTip(presentation_tip(presentation_));
}

void LogPlotApp::edit_presentation() {
    if (busy()) {
        return;
    }
    if (!well_) {
        services_.show_warning("Missing LAS", "Select a LAS or CSV file first.");
        return;
    }
    PresentationDialog dialog(presentation_, root);
    services_.run_dialog(dialog);
    if (dialog.result() != QDialog::Accepted) {
        return;
    }
    const LogPresentation chosen = dialog.shown_presentation();
    if (chosen == presentation_) {
        return;
    }
    presentation_ = chosen;
    show_presentation();
    set_message("Presentation set (not yet saved).");
}

}  // namespace strata
