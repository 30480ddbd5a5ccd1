// Preview: the open well read once more in the background, kept by a window beside the main one
// that draws its log as the form says and follows every change of the form. A click on its log
// while the tops list is open adds a top there.

#include <QWidget>

#include "app/log_plot_app.h"
#include "app/preview_window.h"
#include "app/tops_dialog.h"

namespace strata {

namespace {

constexpr int WINDOW_GAP_PIXELS = 8;

bool previews(const QWidget* window, const std::filesystem::path& las_path) {
    const auto* preview = dynamic_cast<const PreviewWindow*>(window);
    return preview != nullptr && !preview->discarded() && preview->well().las_path == las_path;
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
    if (auto* shown = dynamic_cast<PreviewWindow*>(preview_.data())) {
        shown->discard();
    }
    auto* window = new PreviewWindow(
        well_->las_path, [this] { return form_values(); }, root);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->depth_picked = [this](double depth) { add_top_at(depth); };
    window->move(root->frameGeometry().topRight() + QPoint(WINDOW_GAP_PIXELS, 0));
    preview_ = window;
    window->show();
}

void LogPlotApp::add_top_at(double depth) {
    if (open_tops_ != nullptr && well_) {
        open_tops_->add_top(depth, well_->inspection.depth_unit);
    }
}

}  // namespace strata
