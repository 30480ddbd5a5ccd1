// Lithology columns in the track rows: the "Lithology…" entry of each curve list opens the row's
// lithology dialog; while the list shows the column's text the row plots that column, its
// tooltip names where the intervals come from, and its X Scale and Range lists are idle. Picking a
// curve returns the row to a curve track, the column kept for the dialog to offer again.

#include <QComboBox>
#include <QToolButton>

#include "app/file_beside_las.h"
#include "app/form_widgets.h"
#include "app/lithology_dialog.h"
#include "app/lithology_row.h"
#include "app/log_plot_app.h"

namespace strata {

namespace {

QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::optional<TrackRequest> LogPlotApp::shown_lithology(std::size_t row) const {
    const std::optional<TrackRequest>& column = lithology_rows_[row].column;
    if (column &&
        list_value(*widgets_.track_lists[row].curve) == qt_text(lithology_row_text(*column))) {
        return column;
    }
    return std::nullopt;
}

void LogPlotApp::watch_lithology_rows() {
    for (std::size_t row = 0; row < MAX_TRACKS; ++row) {
        QComboBox* curve = widgets_.track_lists[row].curve;
        QObject::connect(curve, &QComboBox::currentIndexChanged, curve,
                         [this, row](int) { follow_lithology_row(row); });
    }
}

void LogPlotApp::follow_lithology_row(std::size_t row) {
    QComboBox& curve = *widgets_.track_lists[row].curve;
    const QString shown = list_value(curve);
    if (shown != qt_text(LITHOLOGY_CHOICE_TEXT)) {
        lithology_rows_[row].shown_before = shown.toStdString();
    }
    const std::optional<TrackRequest> column = shown_lithology(row);
    curve.setToolTip(column ? qt_text(lithology_source_text(*column)) : QString());
    // A column has no horizontal scale or range preset to choose.
    widgets_.track_lists[row].horizontal_scale->setEnabled(!column);
    widgets_.track_lists[row].preset->setEnabled(!column);
}

void LogPlotApp::show_lithology_rows(const PlotForm& form) {
    for (std::size_t row = 0; row < MAX_TRACKS; ++row) {
        LithologyRowState& state = lithology_rows_[row];
        state.column.reset();
        if (row < form.rows.size() && form.rows[row].lithology) {
            state.column = form.rows[row];
            set_list_value(*widgets_.track_lists[row].curve,
                           qt_text(lithology_row_text(*state.column)));
        }
        follow_lithology_row(row);
    }
}

void LogPlotApp::choose_lithology(int row) {
    if (busy() || row < 0 || row >= static_cast<int>(MAX_TRACKS)) {
        return;
    }
    if (!well_) {
        services_.show_warning("Missing LAS", "Select a LAS or CSV file first.");
        return;
    }
    const auto index = static_cast<std::size_t>(row);
    LithologyRowState& state = lithology_rows_[index];
    QComboBox& curve = *widgets_.track_lists[index].curve;
    const std::string before = state.shown_before;
    QStringList well_curves;
    for (const std::string& name : well_->inspection.curves) {
        well_curves << qt_text(name);
    }
    // A new column starts on the row's curve, or on the well's first one after a table.
    const bool before_is_curve = well_curves.contains(qt_text(before));
    const std::string row_curve =
        before_is_curve || well_curves.isEmpty() ? before : well_->inspection.curves.front();
    const std::filesystem::path las_path = well_->las_path;
    const auto choose_table = [this, las_path]() -> std::optional<std::string> {
        const auto chosen = services_.open_file("Select lithology file", las_path.parent_path(),
                                                {{"CSV files", "*.csv"}, {"All files", "*.*"}});
        if (!chosen) {
            return std::nullopt;
        }
        return file_name_beside_las(*chosen, las_path);
    };
    LithologyDialog dialog(index + 1, state.column, row_curve, well_curves, las_path, choose_table,
                           root);
    services_.run_dialog(dialog);
    if (dialog.result() != QDialog::Accepted) {
        set_list_value(curve, qt_text(before));
        follow_lithology_row(index);
        return;
    }
    state.column = dialog.accepted_column();
    const std::string text = lithology_row_text(*state.column);
    set_list_value(curve, qt_text(text));
    follow_lithology_row(index);
    set_message("Track " + std::to_string(row + 1) + ": " + text + " (not yet saved).");
}

}  // namespace strata
