// The Plot command: the form becomes a fresh plot record, which is validated against the open
// well and then drawn as the PDF log, saved as the companion file and drawn as the HTML log.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QUrl>
#include <iostream>

#include "app/app_identity.h"
#include "app/form_texts.h"
#include "app/form_widgets.h"
#include "app/log_plot_app.h"
#include "app/plot_form.h"
#include "config/companion_config.h"
#include "config/las_inspection.h"
#include "config/plot_settings.h"
#include "render/log_plot.h"

namespace strata {

namespace {

constexpr char HTML_LOGO_FILE_NAME[] = "cvn-logo.png";
constexpr char WATERMARK_FILE_NAME[] = "quillmere-logo.png";

std::string text_of(const QLineEdit& entry) {
    return entry.text().toStdString();
}
std::string text_of(const QComboBox& list) {
    return list_value(list).toStdString();
}

std::string file_name(const std::filesystem::path& path) {
    return path.filename().string();
}

// RFC 8089 file URI, percent-encoded, of the file's absolute path with links followed.
std::string file_uri(const std::filesystem::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(resolved_path(path).string()))
        .toString(QUrl::FullyEncoded)
        .toStdString();
}

}  // namespace

void LogPlotApp::make_plot() {
    if (!las_path) {
        services_.show_warning("Missing LAS", "Select a LAS or CSV file first.");
        return;
    }
    try {
        PlotForm form;
        form.depth_start = text_of(*depth_start);
        form.depth_end = text_of(*depth_end);
        form.vertical_scale = parse_list_number("Vertical scale", text_of(*vertical_scale));
        form.track_count = parse_list_number("Number of Tracks", text_of(*track_count));
        for (const TrackVars& vars : track_vars) {
            form.rows.push_back({text_of(*vars.curve), text_of(*vars.scale), text_of(*vars.kind)});
        }
        // The record forces each track's scale by its preset; the form keeps what it shows.
        const LasInspection well{curves, depth_limits->first, depth_limits->second, depth_unit};
        PlotSettings record = settings_from_form(*las_path, well, form);
        validate_config(record, *las_path, curves, depth_limits->first, depth_limits->second,
                        depth_unit);

        const std::filesystem::path outfile =
            output_folder() / (las_path->stem().string() + ".pdf");
        std::string trim_summary;
        const std::string title(APP_TITLE);
        const std::filesystem::path app_folder = application_folder();

        const ProgressCallback report_progress = [this](int completed, int total) {
            show_progress("Generating PDF: page " + std::to_string(completed) + " of " +
                          std::to_string(total) + "...");
        };
        const StatusCallback report_range = [this, &trim_summary](
                                                double requested_start, double requested_end,
                                                double effective_start, double effective_end) {
            trim_summary = trim_summary_text(requested_start, requested_end, effective_start,
                                             effective_end, depth_unit);
            std::cout << trim_summary << std::endl;
            show_progress(trim_summary);
        };
        const ProgressCallback report_html_progress = [this](int completed, int total) {
            show_progress("Generating HTML: segment " + std::to_string(completed) + " of " +
                          std::to_string(total) + "...");
        };

        plot_log(*las_path, record, outfile, title, app_folder / WATERMARK_FILE_NAME,
                 report_progress, report_range);
        // The companion file is written only once the PDF is complete.
        const std::filesystem::path config_file = save_config(*las_path, record);

        std::filesystem::path html_file = outfile;
        html_file.replace_extension(".html");
        std::optional<std::string> html_error;
        try {
            plot_continuous_html(*las_path, record, html_file, title, report_html_progress, 8.0,
                                 app_folder / HTML_LOGO_FILE_NAME);
        } catch (const std::exception& error) {
            html_error = error.what();
        }

        if (html_error) {
            set_message("PDF saved: " + file_name(outfile) + " | HTML failed: " + *html_error +
                        " | Config: " + file_name(config_file));
            services_.show_warning(
                "Continuous HTML error",
                "The PDF was saved successfully, but the HTML could not be generated:\n\n" +
                    *html_error);
            return;
        }
        set_message("PDF: " + file_name(outfile) + " | HTML: " + file_name(html_file) + " | " +
                    trim_summary + " | Config: " + file_name(config_file));
        if (!open_browser->isChecked()) {
            return;
        }
        // The three files are written: whatever fails from here on is the browser's step.
        try {
            if (!services_.open_url(file_uri(html_file))) {
                set_message("PDF and HTML saved; browser did not launch. Open " +
                            file_name(html_file) + " manually.");
            }
        } catch (const std::exception& error) {
            set_message(std::string("PDF and HTML saved; browser could not launch: ") +
                        error.what());
        }
    } catch (const std::exception& error) {
        services_.show_error("Plot error", error.what());
        set_message(std::string("Error: ") + error.what());
    }
}

}  // namespace strata
