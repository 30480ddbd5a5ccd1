#pragma once
// The two writers of a well log: the print-accurate multi-page PDF and the continuous HTML page.
// Each draws a well already read (read_las) and prepared (prepare_log) and writes one file. The
// request is one that validate_request accepted for this well; what is still checked is named
// below.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/note.h"
#include "config/plot_request.h"
#include "las/las_dataset.h"
#include "render/prepared_log.h"
#include "render/segment_ranges.h"

namespace strata {

// progress(completed, total): once with 0 before the first page or segment, then after each one.
using ProgressCallback = std::function<void(int completed, int total)>;
// status(requested_start, requested_end, effective_start, effective_end): once, after trimming.
using StatusCallback = std::function<void(double, double, double, double)>;

// Writes the PDF log of `well`, prepared as `log` (prepare_log of `request`), to `out_file` (its
// folder created when missing) and returns `out_file`. `watermark_path`, when it names an existing
// file, is drawn as a faint watermark on every page. A failure leaves no file of that name behind.
std::filesystem::path write_pdf_log(const LasDataSet& well, const PreparedLog& log,
                                    const PlotRequest& request,
                                    const std::filesystem::path& out_file,
                                    const std::string& app_title,
                                    const std::optional<std::filesystem::path>& watermark_path = {},
                                    const ProgressCallback& progress = {});

// The same, prepared here with the PDF's wording (prepare_log): before anything is written it
// throws UserError for a scale or unit that is not the well's, an interval without stations, a
// curve the well lacks and a track without data. `status` is told the trim once, after preparing.
std::filesystem::path write_pdf_log(const LasDataSet& well, const PlotRequest& request,
                                    const std::filesystem::path& out_file,
                                    const std::string& app_title,
                                    const std::optional<std::filesystem::path>& watermark_path = {},
                                    const ProgressCallback& progress = {},
                                    const StatusCallback& status = {});

// Writes the continuous HTML log of `well`, prepared as `log`, to `out_file` (its folder created
// when missing) through a temporary file renamed over it when complete, and returns `out_file`.
// `segment_inches` must lie in MIN_SEGMENT_INCHES..MAX_SEGMENT_INCHES (is_segment_height).
// `header_logo_path`, when it names an existing PNG file, is shown in the page's header.
std::filesystem::path write_html_log(
    const LasDataSet& well, const PreparedLog& log, const PlotRequest& request,
    const std::filesystem::path& out_file, const std::string& app_title,
    const ProgressCallback& progress = {}, double segment_inches = DEFAULT_SEGMENT_INCHES,
    const std::optional<std::filesystem::path>& header_logo_path = {});

// The same, prepared here with the HTML's wording; checks as write_pdf_log, the segment height
// first.
std::filesystem::path write_html_log(
    const LasDataSet& well, const PlotRequest& request, const std::filesystem::path& out_file,
    const std::string& app_title, const ProgressCallback& progress = {},
    double segment_inches = DEFAULT_SEGMENT_INCHES,
    const std::optional<std::filesystem::path>& header_logo_path = {});

// What drawing `well` as `log` leaves to be said: curves that run off their track's edges, gaps in
// the depth steps where a curve is broken, and the like. The same for the PDF and the HTML log.
Notes log_notes(const LasDataSet& well, const PreparedLog& log);
// The same, prepared here (prepare_log of a request validate_request accepted).
Notes log_notes(const LasDataSet& well, const PlotRequest& request);

}  // namespace strata
