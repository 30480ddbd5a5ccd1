#pragma once
// The road of one Plot, the same for the window and the command-line tool: the well read once,
// the form of that well, a fresh request, validation, the log prepared once, the PDF log, the
// companion file and the HTML log. Each step reports through the callbacks given; nothing is
// printed or shown here.

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "config/las_inspection.h"
#include "render/log_plot.h"
#include "workflow/plot_form.h"

namespace strata {

// Thrown by a progress callback to stop a Plot between two pages or segments. plot_well lets it
// through from the HTML page too, whose other failures it returns in the outcome.
struct PlotCancelled : std::exception {
    const char* what() const noexcept override { return "The plot was cancelled."; }
};

// Where the files of one Plot go and what they hold.
struct PlotOutputs {
    // Called once the request has passed validation, before anything is written: the folder that
    // receives "{stem}.pdf" and "{stem}.html" (created by the callback). Its failure ends the Plot.
    std::function<std::filesystem::path()> output_folder;
    bool write_pdf = true;
    bool write_html = true;
    bool save_companion = true;  // only with the PDF: the file records a plot whose PDF exists
    std::optional<std::filesystem::path> watermark_logo;  // faint logo on every PDF page
    std::optional<std::filesystem::path> header_logo;     // logo in the HTML page's header
    double segment_inches = DEFAULT_SEGMENT_INCHES;
};

// What one Plot reports, in this order: the notes, the trim summary, the PDF's pages, the PDF
// written, the companion file written, the HTML page's segments, the HTML page written. Each may be
// empty.
struct PlotEvents {
    // Once the request has passed validation, before anything is written: what the reader, the
    // form (a template's resolution) and the plot tolerated or left out, in that order.
    std::function<void(const Notes& notes)> noted;
    std::function<void(const std::string& trim_summary)> trimmed;
    ProgressCallback pdf_progress;
    ProgressCallback html_progress;
    std::function<void(const std::filesystem::path& file)> wrote;
};

// The form of the well to plot, given what the well holds (the window: its widgets; the command
// line: the companion file with its options applied).
using FormOfWell = std::function<PlotForm(const LasInspection& well)>;

// The same, given the well's data as read too (a log template picks curves by their values).
using FormOfWellData = std::function<PlotForm(const LasDataSet& data, const LasInspection& well)>;

struct PlotOutcome {
    std::filesystem::path pdf_file;        // empty when not written
    std::filesystem::path companion_file;  // empty when not written
    std::filesystem::path html_file;       // empty when not written (or failed)
    std::string trim_summary;              // the requested and the drawn interval
    Notes notes;                           // as reported to PlotEvents::noted
    // The HTML page's failure, after the PDF and the companion file were written and kept.
    std::exception_ptr html_failure;
};

// Plots the well at `las_path` (absolute, links followed): reads it, inspects it, takes its form,
// builds and validates the request, then writes the PDF, saves the companion file and writes the
// HTML page, as `outputs` asks. The title of `app_title` heads both logs. Throws (UserError or a
// platform error) at the first failure up to the companion file, with no file written when the
// request does not pass; a failure of the HTML page is returned in the outcome instead.
PlotOutcome plot_well(const std::filesystem::path& las_path, const FormOfWell& form_of_well,
                      const PlotOutputs& outputs, const PlotEvents& events,
                      const std::string& app_title);
PlotOutcome plot_well(const std::filesystem::path& las_path, const FormOfWellData& form_of_well,
                      const PlotOutputs& outputs, const PlotEvents& events,
                      const std::string& app_title);

// The same for a form known before the well is read (the window's): its texts are checked first
// (check_form_texts), so that a bad Depth Start is named as such even when the file has changed or
// gone since it was opened.
PlotOutcome plot_well(const std::filesystem::path& las_path, const PlotForm& form,
                      const PlotOutputs& outputs, const PlotEvents& events,
                      const std::string& app_title);

}  // namespace strata
