// Opening a well: Select LAS, filling the form from the well and its companion file, and Reset
// Depths. Opening writes no file. The well and its companion file are read as a job off the
// window's thread; the form changes only once both are read. A well without a companion file gets
// the tracks of the chosen log template, if any.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/curve_list.h"
#include "app/form_widgets.h"
#include "app/lithology_dialog.h"
#include "app/log_plot_app.h"
#include "common/number_format.h"
#include "common/user_error.h"
#include "config/companion_config.h"
#include "config/las_inspection.h"
#include "config/template_files.h"
#include "las/las_reader.h"
#include "workflow/form_template.h"
#include "workflow/form_texts.h"

namespace strata {

namespace {

QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Everything opening puts into the form, worked out before the form changes, so that a well
// that fails half-way leaves the previous one open.
struct WellForm {
    LasInspection well;
    QString depth_range;
    QString depth_start;
    QString depth_end;
    QString track_count;
    QStringList vertical_scales;
    QString vertical_scale_caption;
    QString vertical_scale;
    QStringList curve_names;
    PlotForm values;  // the rows with their options, the tops and the well-header choice
    std::string status;
    Notes notes;  // the reader's, then the template's
};

// The template chosen in the window and where its files are, as the job needs them.
struct TemplateInUse {
    // Empty when no template is chosen; read_well_form() then keeps the defaults.
    std::optional<std::string> name;
    std::vector<std::filesystem::path> folders;
};

WellForm read_well_form(const std::filesystem::path& path, const TemplateInUse& log_template) {
    WellForm form;
    const LasDataSet data = read_las(path);
    form.well = inspect_las(data);
    const LasInspection& well = form.well;
    const LoadedCompanion loaded = load_companion(path, well);
    form.values = form_from_request(well, loaded.request);
    if (loaded.existed) {
        form.status = "Companion JSON loaded.";
    } else if (log_template.name) {
        // A template that cannot serve this well leaves the defaults, and says why.
        try {
            form.values = form_with_template(
                form.values, load_log_template(*log_template.name, log_template.folders), data,
                path, well);
            form.status = "No companion JSON found; template " + *log_template.name +
                          " applied (not yet saved).";
        } catch (const std::exception& error) {
            form.status = "No companion JSON found; defaults loaded (not yet saved). " +
                          std::string(error.what());
        }
    } else {
        form.status = "No companion JSON found; defaults loaded (not yet saved).";
    }
    const PlotForm& values = form.values;
    form.notes = data.notes;
    form.notes.insert(form.notes.end(), values.notes.begin(), values.notes.end());

    form.depth_range =
        qt_text(depth_range_text(well.depth_min, well.depth_max, depth_unit_text(well.depth_unit)));
    form.depth_start = qt_text(values.depth_start);
    form.depth_end = qt_text(values.depth_end);
    form.vertical_scales = vertical_scale_choices(well.depth_unit);
    form.vertical_scale_caption = vertical_scale_caption(well.depth_unit);
    form.vertical_scale = QString::number(values.vertical_scale);
    for (const std::string& curve : well.curves) {
        form.curve_names << qt_text(curve);
    }
    return form;
}

}  // namespace

// The error_code overloads keep filesystem exceptions out, so a failure reaches the user as one
// sentence. weakly_canonical() accepts a path whose last parts do not exist, so a missing file
// passes here and fails only when it is read.
std::filesystem::path resolved_path(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::absolute(path, error);
    // The second call runs only after a success, because it would otherwise overwrite the first
    // error.
    if (!error) {
        resolved = std::filesystem::weakly_canonical(resolved, error);
    }
    if (error) {
        throw UserError("Could not resolve the path " + path.string() + ": " + error.message() +
                        ".");
    }
    return resolved;
}

void LogPlotApp::choose_las() {
    if (busy()) {
        return;
    }
    // The folder used last in this run, so that the wells of one folder are opened one by one.
    const auto chosen = services_.open_file(
        "Select LAS file", last_las_folder_.empty() ? input_folder() : last_las_folder_,
        {{"LAS files", "*.las"}, {"All files", "*.*"}});
    if (chosen) {
        last_las_folder_ = chosen->parent_path();
        open_las_file(*chosen);
    }
}

void LogPlotApp::open_las_file(const std::filesystem::path& chosen) {
    // Checked here as well as in choose_las(), because this method can be entered without the file
    // dialog.
    if (busy()) {
        return;
    }
    std::filesystem::path path;
    try {
        path = resolved_path(chosen);
    } catch (const std::exception& error) {
        services_.show_error("LAS / configuration error", error.what());
        return;
    }
    load_las(path);
}

void LogPlotApp::load_las(const std::filesystem::path& path,
                          const std::optional<std::string>& display_name) {
    open_well([path] { return CsvConversion{path, {}}; }, display_name, {});
}

void LogPlotApp::open_well(std::function<CsvConversion()> prepare,
                           std::optional<std::string> display_name,
                           std::function<void(const std::string& error)> prepare_failed) {
    if (busy()) {
        return;
    }
    TemplateInUse log_template{template_choice(), template_folders_in_use()};
    run_job([this, prepare = std::move(prepare), display_name = std::move(display_name),
             prepare_failed = std::move(prepare_failed),
             log_template = std::move(log_template)]() -> BackgroundJob::Finish {
        std::filesystem::path path;
        Notes preparation_notes;
        try {
            CsvConversion prepared = prepare();
            path = std::move(prepared.las_path);
            preparation_notes = std::move(prepared.notes);
        } catch (const std::exception& error) {
            return [prepare_failed, text = std::string(error.what())] { prepare_failed(text); };
        }
        WellForm form;
        try {
            form = read_well_form(path, log_template);
        } catch (const std::exception& error) {
            return [this, text = std::string(error.what())] {
                services_.show_error("LAS / configuration error", text);
            };
        }
        return [this, path, display_name, form, preparation_notes] {
            well_ = OpenWell{path, form.well};

            widgets_.las_depth_range->setText(form.depth_range);
            widgets_.file_var->setText(display_name && !display_name->empty()
                                           ? qt_text(*display_name)
                                           : QString::fromStdString(path.filename().string()));
            widgets_.depth_start->setText(form.depth_start);
            widgets_.depth_end->setText(form.depth_end);
            set_list_choices(*widgets_.vertical_scale, form.vertical_scales);
            widgets_.vertical_scale_label->setText(form.vertical_scale_caption);
            set_list_value(*widgets_.vertical_scale, form.vertical_scale);
            for (const TrackLists& lists : widgets_.track_lists) {
                set_list_choices(*lists.curve, form.curve_names);
                describe_curves(*lists.curve, form.well.curve_descriptions);
                offer_lithology_choice(*lists.curve);
            }
            show_track_rows(form.values);
            widgets_.plot_button->setEnabled(true);
            set_message(form.status);
            Notes notes = preparation_notes;
            notes.insert(notes.end(), form.notes.begin(), form.notes.end());
            show_notes(std::move(notes));
        };
    });
}

void LogPlotApp::reset_depths() {
    if (!well_ || busy()) {
        return;
    }
    widgets_.depth_start->setText(qt_text(format_exact_depth(well_->inspection.depth_min)));
    widgets_.depth_end->setText(qt_text(format_exact_depth(well_->inspection.depth_max)));
    set_message("Plot interval reset to complete LAS depth range (not yet saved).");
}

}  // namespace strata
