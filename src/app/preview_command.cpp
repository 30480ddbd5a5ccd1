// Preview: the open well read once more, kept by a window beside the main one that draws its log
// as the form says and follows every change of the form.

#include <QWidget>
#include <exception>

#include "app/log_plot_app.h"
#include "app/preview_window.h"

namespace strata {

namespace {

constexpr int WINDOW_GAP_PIXELS = 8;

bool previews(const QWidget* window, const std::filesystem::path& las_path) {
    const auto* preview = dynamic_cast<const PreviewWindow*>(window);
    return preview != nullptr && preview->well().las_path == las_path;
}

}  // namespace

void LogPlotApp::show_preview() {
    if (!well_) {
        set_message("Select a LAS or CSV file to preview its log.");
        return;
    }
    if (preview_ && previews(preview_, well_->las_path)) {
        preview_->show();
        preview_->raise();
        preview_->activateWindow();
        return;
    }
    if (preview_) {
        preview_->close();
        preview_->deleteLater();
    }
    PreviewWell well;
    try {
        well = read_preview_well(well_->las_path);
    } catch (const std::exception& error) {
        set_message(std::string("Could not preview the log: ") + error.what());
        return;
    }
    auto* window = new PreviewWindow(
        std::move(well), [this] { return form_values(); }, root);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->move(root->frameGeometry().topRight() + QPoint(WINDOW_GAP_PIXELS, 0));
    preview_ = window;
    window->show();
}

}  // namespace strata
