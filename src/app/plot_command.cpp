// The Plot command: the window's adapter over plot_well. The form's values go in; progress, the
// trim summary and the outcome come back as the status line, the console line, the dialogs and
// the browser, and the Plot's notes beside the status line. plot_well runs as a job off the
// window's thread; everything it reports is shown on the window's thread.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QUrl>
#include <iostream>

#include "app/form_widgets.h"
#include "app/log_plot_app.h"
#include "app/logo_files.h"
#include "app/window_wording.h"
#include "workflow/app_identity.h"
#include "workflow/form_texts.h"
#include "workflow/plot_workflow.h"

namespace strata {

namespace {

std::string file_name(const std::filesystem::path& path) {
    return path.filename().string();
}

// RFC 8089 file URI, percent-encoded, of the file's absolute path with links followed.
std::string file_uri(const std::filesystem::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(resolved_path(path).string()))
        .toString(QUrl::FullyEncoded)
        .toStdString();
}

// The message of a failure caught as an exception_ptr.
std::string failure_text(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

void LogPlotApp::make_plot() {
    if (busy()) {
        return;
    }
    if (!well_) {
        services_.show_warning("Missing LAS", "Select a LAS or CSV file first.");
        return;
    }
    const auto plot_failed = [this](const std::string& error) {
        services_.show_error("Plot error", error);
        set_message("Error: " + error);
    };
    PlotForm form;
    PlotOutputs outputs;
    try {
        form = form_values();
        const std::filesystem::path app_folder = application_folder();
        outputs.output_folder = [this] { return output_folder(); };
        outputs.watermark_logo = app_folder / WATERMARK_LOGO_FILE;
        outputs.header_logo = app_folder / HEADER_LOGO_FILE;
    } catch (const std::exception& error) {
        plot_failed(error.what());
        return;
    }

    // The plot runs on the job's thread; what it reports is shown on the window's thread.
    run_job([this, las = well_->las_path, form, outputs, plot_failed]() -> BackgroundJob::Finish {
        PlotEvents events;
        events.noted = [this](const Notes& notes) {
            job_.post([this, notes] { show_notes(notes); });
        };
        events.trimmed = [this](const std::string& trim_summary) {
            job_.post([this, trim_summary] {
                std::cout << trim_summary << std::endl;
                show_progress(trim_summary, 0, 0);
            });
        };
        events.pdf_progress = [this](int completed, int total) {
            job_.post([this, completed, total] {
                show_progress("Generating PDF: page " + std::to_string(completed) + " of " +
                                  std::to_string(total) + "...",
                              completed, total);
            });
        };
        events.html_progress = [this](int completed, int total) {
            job_.post([this, completed, total] {
                show_progress("Generating HTML: segment " + std::to_string(completed) + " of " +
                                  std::to_string(total) + "...",
                              completed, total);
            });
        };
        PlotOutcome outcome;
        try {
            outcome = plot_well(las, form, outputs, events, std::string(APP_TITLE));
        } catch (const std::exception& error) {
            // The faults of the request the window built, in the window's words.
            return [plot_failed, text = in_window_words(error.what())] { plot_failed(text); };
        }
        return [this, outcome, plot_failed] {
            try {
                if (outcome.html_failure) {
                    const std::string html_error = failure_text(outcome.html_failure);
                    set_message("PDF saved: " + file_name(outcome.pdf_file) + " | HTML failed: " +
                                html_error + " | Config: " + file_name(outcome.companion_file));
                    services_.show_warning("Continuous HTML error",
                                           "The PDF was saved successfully, but the HTML could "
                                           "not be generated:\n\n" +
                                               html_error);
                    return;
                }
                set_message("PDF: " + file_name(outcome.pdf_file) + " | HTML: " +
                            file_name(outcome.html_file) + " | " + outcome.trim_summary +
                            " | Config: " + file_name(outcome.companion_file));
                if (!widgets_.open_browser->isChecked()) {
                    return;
                }
                // The three files are written: whatever fails from here on is the browser's step.
                try {
                    if (!services_.open_url(file_uri(outcome.html_file))) {
                        set_message("PDF and HTML saved; browser did not launch. Open " +
                                    file_name(outcome.html_file) + " manually.");
                    }
                } catch (const std::exception& error) {
                    set_message(std::string("PDF and HTML saved; browser could not launch: ") +
                                error.what());
                }
            } catch (const std::exception& error) {
                plot_failed(error.what());
            }
        };
    });
}

}  // namespace strata
