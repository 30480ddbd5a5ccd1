// Survey...: the Survey dialog for the open well, run through the services; its choice is kept in
// the form (and so reaches the Plot's request, the companion file and the preview).

#include <QGridLayout>
#include <QPushButton>

#include "app/file_beside_las.h"
#include "app/handler_guard.h"
#include "app/log_plot_app.h"
#include "app/survey_dialog.h"
#include "common/user_error.h"
#include "config/survey_curves.h"
#include "csv_import/well_survey.h"
#include "las/las_reader.h"
#include "section/reference_elevation.h"

namespace strata {

namespace {

// Beside Tops..., in a column of its own so that no widget of the form moves.
constexpr GridPlace SURVEY_BUTTON_PLACE{1, 5, 1, pad_x(6), CellSide::left};

const QString SURVEY_TIP =
    QStringLiteral("The deviation survey of the open well and the depths labelled beside MD");

// The sources the well's own file holds: its inclination and azimuth curves, its survey sets.
std::vector<SurveySource> sources_in(const LasDataSet& well) {
    std::vector<SurveySource> sources;
    if (const std::optional<SurveyCurveNames> curves = find_survey_curves(well)) {
        sources.push_back({"", curves->inclination, curves->azimuth});
    }
    for (const LasSurveyTable& table : well.surveys) {
        sources.push_back({"", "", "", table.name});
    }
    return sources;
}

}  // namespace

void LogPlotApp::build_survey_button() {
    widgets_.survey_button = new QPushButton(QStringLiteral("Survey\u2026"));
    widgets_.survey_button->setEnabled(false);
    widgets_.survey_button->setToolTip(SURVEY_TIP);
    place_in_grid(*widgets_.body_grid, widgets_.survey_button, SURVEY_BUTTON_PLACE);
    QObject::connect(widgets_.survey_button, &QPushButton::clicked, widgets_.survey_button,
                     [this] { run_guarded([&] { choose_survey(); }); });
}

// NOLINTNEXTLINE(readability-make-member-function-const): it retitles the window's button
void LogPlotApp::show_survey() {
    widgets_.survey_button->setToolTip(
        survey_.source ? SURVEY_TIP + QStringLiteral(" (%1)").arg(QString::fromStdString(
                                          survey_source_text(survey_.source)))
                       : SURVEY_TIP);
}

void LogPlotApp::choose_survey() {
    if (busy()) {
        return;
    }
    if (!well_) {
        services_.show_warning("Missing LAS", "Select a LAS or CSV file first.");
        return;
    }
    LasDataSet data;
    try {
        data = read_las(well_->las_path);
    } catch (const UserError& error) {
        services_.show_error("Survey", error.what());
        return;
    }
    const std::filesystem::path las_path = well_->las_path;
    const DepthUnit unit = well_->inspection.depth_unit;
    const auto read = [&data, las_path, unit](const SurveySource& source) {
        return read_well_survey(source, las_path, data, unit);
    };
    const auto choose_csv = [this, las_path]() -> std::optional<std::string> {
        const auto chosen = services_.open_file("Select survey file", las_path.parent_path(),
                                                {{"CSV files", "*.csv"}, {"All files", "*.*"}});
        if (!chosen) {
            return std::nullopt;
        }
        return file_name_beside_las(*chosen, las_path);
    };
    SurveyDialog dialog(survey_, sources_in(data), read, choose_csv, root);
    if (!reference_elevation(data, unit)) {
        dialog.hold_back_tvdss(
            QStringLiteral("The well's ~Well section states no elevation (%1) for depths below "
                           "sea level.")
                .arg(
                    QString::fromUtf8(reference_elevation_items().data(),
                                      static_cast<qsizetype>(reference_elevation_items().size()))));
    }
    services_.run_dialog(dialog);
    if (dialog.result() != QDialog::Accepted) {
        return;
    }
    const SurveyChoice chosen = dialog.choice();
    if (chosen == survey_) {
        return;
    }
    survey_ = chosen;
    show_survey();
    set_message(chosen.source ? "Survey: " + survey_source_text(chosen.source) + " (not yet saved)."
                              : "Survey cleared (not yet saved).");
}

}  // namespace strata
