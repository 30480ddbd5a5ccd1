// The Section command: the window's adapter over prepare_section and write_section_pdf. The
// Section dialog gives the request; the section is drawn as a job off the window's thread, its
// steps on the status line and the progress bar, its notes counted beside the status line.

#include <QDate>
#include <QDialog>
#include <algorithm>

#include "app/log_plot_app.h"
#include "app/section_dialog.h"
#include "config/template_files.h"
#include "render/section_html.h"
#include "render/section_logs.h"
#include "render/section_pdf.h"
#include "workflow/app_identity.h"

namespace strata {

namespace {

constexpr int SECTION_STEPS = 3;  // preparing the wells' logs, writing the PDF, the HTML page

std::string wells_text(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " well" : " wells");
}

std::string datum_text(const SectionDatum& datum) {
    switch (datum.kind) {
        case DatumKind::Top:
            return "hung on " + datum.top;
        case DatumKind::Elevation:
            return "hung on elevation";
        case DatumKind::Depth:
            break;
    }
    return "hung on depth";
}

// ", 1 in TVD" where wells hang by their surveys; nothing else.
std::string tvd_text(const std::vector<SectionColumn>& columns) {
    const auto in_tvd =
        std::count_if(columns.begin(), columns.end(),
                      [](const SectionColumn& column) { return column.well.tvd.has_value(); });
    return in_tvd == 0 ? std::string() : ", " + std::to_string(in_tvd) + " in TVD";
}

}  // namespace

void LogPlotApp::make_section() {
    if (busy()) {
        return;
    }
    QStringList templates;
    for (const std::string& name : template_names(template_folders_in_use())) {
        templates << QString::fromStdString(name);
    }
    SectionDialog dialog({templates, input_folder(), output_folder(), services_}, root);
    if (last_section_) {
        dialog.show_request(*last_section_);
    }
    services_.run_dialog(dialog);
    if (dialog.result() != QDialog::Accepted) {
        return;
    }
    last_section_ = dialog.accepted_request();
    draw_section(*last_section_);
}

void LogPlotApp::draw_section(const SectionRequest& request) {
    if (busy()) {
        return;
    }
    const auto section_failed = [this](const std::string& error) {
        services_.show_error("Section error", error);
        set_message("Error: " + error);
    };
    const std::string date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    run_job([this, request, date, folders = template_folders_in_use(), out = output_folder(),
             section_failed]() -> BackgroundJob::Finish {
        const std::string name = section_name(request);
        const auto step = [this](std::string text, int completed) {
            job_.post([this, text = std::move(text), completed] {
                show_progress(text, completed, SECTION_STEPS);
            });
        };
        try {
            step("Section: preparing the logs of " + wells_text(request.wells.size()) + "...", 0);
            std::optional<LogTemplate> log_template;
            if (!request.log_template.empty()) {
                log_template = load_log_template(request.log_template, folders);
            }
            const PreparedSection section = prepare_section(request, log_template);
            step("Section: writing " + name + ".pdf...", 1);
            const SectionTitle title{date};
            const std::filesystem::path pdf = write_section_pdf(
                section, request.paper, title, out / (name + ".pdf"), std::string(APP_TITLE));
            step("Section: writing " + name + ".html...", 2);
            const std::filesystem::path html =
                write_section_html(section, title, out / (name + ".html"), std::string(APP_TITLE));
            return [this, pdf, html, notes = section.model.notes,
                    summary = wells_text(section.model.columns.size()) + " " +
                              datum_text(section.model.datum) + tvd_text(section.model.columns)] {
                show_notes(notes, "section " + pdf.stem().string());
                set_message("Section PDF: " + pdf.filename().string() +
                            " | HTML: " + html.filename().string() + " | " + summary);
            };
        } catch (const std::exception& error) {
            return [section_failed, text = std::string(error.what())] { section_failed(text); };
        }
    });
}

}  // namespace strata
