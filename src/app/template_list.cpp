// The window's template list: a log template fills the track rows, their extras included, for the
// open well, and the choice is remembered in the application folder for each well opened later
// without a companion file. With no template chosen the default tracks stay the defaults.

#include <QComboBox>
#include <QGridLayout>

#include "app/form_widgets.h"
#include "app/handler_guard.h"
#include "app/log_plot_app.h"
#include "config/las_inspection.h"
#include "config/template_choice.h"
#include "config/template_files.h"
#include "las/las_reader.h"
#include "workflow/form_template.h"

namespace strata {

namespace {

// Row 4 holds the number of tracks and the vertical scale; column 4 is the options column.
constexpr GridPlace TEMPLATE_LIST_PLACE{4, 4, 1, pad_x(6), CellSide::left};
constexpr int TEMPLATE_LIST_CHARACTERS = 14;

const QString NO_TEMPLATE = QStringLiteral("No template");
const QString TEMPLATE_TIP = QStringLiteral(
    "Log template: fills the track rows for the open well and for each well opened without a "
    "companion file");

std::string track_count_text(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " track" : " tracks");
}

}  // namespace

std::vector<std::filesystem::path> LogPlotApp::template_folders_in_use() const {
    return {application_folder() / "templates"};
}

void LogPlotApp::build_template_list() {
    QStringList choices{NO_TEMPLATE};
    for (const std::string& name : template_names(template_folders_in_use())) {
        choices << QString::fromStdString(name);
    }
    // A remembered template that is no longer shipped is no choice.
    const std::optional<std::string> remembered = read_template_choice(application_folder());
    const QString shown = remembered && choices.contains(QString::fromStdString(*remembered))
                              ? QString::fromStdString(*remembered)
                              : NO_TEMPLATE;
    widgets_.template_list = make_choice_list(choices, shown, TEMPLATE_LIST_CHARACTERS);
    widgets_.template_list->setToolTip(TEMPLATE_TIP);
    place_in_grid(*widgets_.body_grid, widgets_.template_list, TEMPLATE_LIST_PLACE);
    QObject::connect(widgets_.template_list, &QComboBox::activated, widgets_.template_list,
                     [this](int) { run_guarded([&] { choose_template(); }); });
}

std::optional<std::string> LogPlotApp::template_choice() const {
    const QString shown = list_value(*widgets_.template_list);
    if (shown == NO_TEMPLATE || shown.isEmpty()) {
        return std::nullopt;
    }
    return shown.toStdString();
}

void LogPlotApp::choose_template() {
    if (busy()) {
        return;
    }
    const std::optional<std::string> chosen = template_choice();
    try {
        write_template_choice(application_folder(), chosen);
    } catch (const std::exception& error) {
        // The choice still holds for this session.
        services_.show_warning("Template choice", error.what());
    }
    if (!chosen) {
        set_message("No template: a well opened without a companion file gets the default tracks.");
        return;
    }
    if (!well_) {
        set_message("Template " + *chosen +
                    " will fill the tracks of the next well opened without a companion file.");
        return;
    }
    PlotForm shown;
    try {
        shown = form_values();
        shown.notes.clear();  // the notes of the template it replaces
    } catch (const std::exception& error) {
        services_.show_error("Template error", error.what());
        return;
    }
    run_job([this, path = well_->las_path, name = *chosen, folders = template_folders_in_use(),
             shown = std::move(shown)]() -> BackgroundJob::Finish {
        try {
            const LasDataSet data = read_las(path);
            const LasInspection well = inspect_las(data);
            PlotForm filled =
                form_with_template(shown, load_log_template(name, folders), data, path, well);
            Notes notes = data.notes;
            notes.insert(notes.end(), filled.notes.begin(), filled.notes.end());
            return [this, name, filled = std::move(filled), notes = std::move(notes)] {
                show_track_rows(filled);
                show_notes(notes);
                set_message("Template " + name + " applied: " +
                            track_count_text(static_cast<std::size_t>(filled.track_count)) +
                            " (not yet saved).");
            };
        } catch (const std::exception& error) {
            return [this, text = std::string(error.what())] {
                services_.show_error("Template error", text);
            };
        }
    });
}

}  // namespace strata
