// The Plot command: the window's adapter over plot_well. The form's values go in; progress, the
// trim summary and the outcome come back as the status line, the console line, the dialogs and
// the browser, and the Plot's notes beside the status line. plot_well runs as a job off the
// window's thread; everything it reports is shown on the window's thread.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QUrl>
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/form_widgets.h"
#include "app/handler_guard.h"
#include "app/log_plot_app.h"
#include "app/logo_files.h"
#include "app/previous_outputs.h"
#include "app/window_wording.h"
#include "config/companion_config.h"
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
        // An exception_ptr gives no access to its exception except by rethrowing it. It must not
        // be null, which make_plot checks before calling.
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    }
}

// A Plot of more pages asks first: a mistyped interval, or a well in millimetres labelled metres,
// would write tens of thousands of pages.
constexpr int LARGE_PLOT_PAGES = 500;
// The PDF log takes about this much a page: measured on the metric sample well's triple-combo
// log with its well header (13 pages, 285 kB). Wells drawn at more stations a page take more.
constexpr double PDF_BYTES_PER_PAGE = 22e3;

// Thrown from the PDF's first progress when the plot has more than LARGE_PLOT_PAGES pages.
struct LargePlot {
    int pages = 0;
};

std::string large_plot_question(int pages) {
    const double megabytes = pages * PDF_BYTES_PER_PAGE / 1e6;
    char size[32];
    std::snprintf(size, sizeof size, "%.0f", megabytes);
    return "This plot has " + std::to_string(pages) + " pages; its PDF will take about " + size +
           " MB. Plot it?";
}

}  // namespace

void LogPlotApp::make_plot() {
    start_plot(false);
}

void LogPlotApp::start_plot(bool large_agreed) {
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
    const auto previous = std::make_shared<std::optional<PreviousOutputs>>();
    *plot_cancelled_ = false;
    try {
        form = form_values();
        const std::filesystem::path app_folder = application_folder();
        // Cancelling puts back what the Plot replaced: the PDF, the HTML page, the record.
        outputs.output_folder = [this, previous, las = well_->las_path] {
            const std::filesystem::path folder = output_folder();
            const std::string stem = las.stem().string();
            previous->emplace(std::vector<std::filesystem::path>{
                folder / (stem + ".pdf"), folder / (stem + ".html"), companion_path(las)});
            return folder;
        };
        outputs.watermark_logo = app_folder / WATERMARK_LOGO_FILE;
        outputs.header_logo = app_folder / HEADER_LOGO_FILE;
    } catch (const std::exception& error) {
        plot_failed(error.what());
        return;
    }

    // The plot runs on the job's thread; what it reports is shown on the window's thread.
    run_job([this, las = well_->las_path, form, outputs, plot_failed, previous, large_agreed,
             cancelled = plot_cancelled_]() -> BackgroundJob::Finish {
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
        events.pdf_progress = [this, cancelled, large_agreed](int completed, int total) {
            if (completed == 0 && total > LARGE_PLOT_PAGES && !large_agreed) {
                throw LargePlot{total};
            }
            if (*cancelled) {
                throw PlotCancelled{};
            }
            job_.post([this, completed, total] {
                show_progress("Generating PDF: page " + std::to_string(completed) + " of " +
                                  std::to_string(total) + "...",
                              completed, total);
            });
        };
        events.html_progress = [this, cancelled](int completed, int total) {
            if (*cancelled) {
                throw PlotCancelled{};
            }
            job_.post([this, completed, total] {
                show_progress("Generating HTML: segment " + std::to_string(completed) + " of " +
                                  std::to_string(total) + "...",
                              completed, total);
            });
        };
        // The kept files go when the Plot is over, whichever way it ended.
        struct ForgetPrevious {
            std::shared_ptr<std::optional<PreviousOutputs>> kept;
            ~ForgetPrevious() { kept->reset(); }
        } const forget{previous};
        PlotOutcome outcome;
        try {
            outcome = plot_well(las, form, outputs, events, std::string(APP_TITLE));
        } catch (const LargePlot& large) {
            // Nothing is written yet: the user decides whether a plot this long is meant.
            return [this, pages = large.pages] {
                if (services_.ask_yes_no("Large plot", large_plot_question(pages))) {
                    // Once this job has ended.
                    QMetaObject::invokeMethod(
                        root, [this] { run_guarded([&] { start_plot(true); }); },
                        Qt::QueuedConnection);
                } else {
                    set_message("Plot not made: it would have " + std::to_string(pages) +
                                " pages.");
                }
            };
        } catch (const PlotCancelled&) {
            if (*previous) {
                (*previous)->restore();
            }
            return [this] {
                set_message(
                    "Plot cancelled: the earlier PDF, HTML page and record are as they "
                    "were.");
            };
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
                    show_plotted(outcome.pdf_file, {});
                    services_.show_warning("Continuous HTML error",
                                           "The PDF was saved successfully, but the HTML could "
                                           "not be generated:\n\n" +
                                               html_error);
                    return;
                }
                set_message("PDF: " + file_name(outcome.pdf_file) + " | HTML: " +
                            file_name(outcome.html_file) + " | " + outcome.trim_summary +
                            " | Config: " + file_name(outcome.companion_file));
                show_plotted(outcome.pdf_file, outcome.html_file);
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
    widgets_.cancel_button->setEnabled(true);
    widgets_.cancel_cell.frame->show();
}

}  // namespace strata
