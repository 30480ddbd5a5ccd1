#pragma once
// The two renderers of a well log: the print-accurate multi-page PDF and the continuous HTML page.
// Each draws a well already read (read_las) as a plot request asks and writes one file. The
// request is one that validate_request accepted for this well; what it still checks is named
// below.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/note.h"
#include "config/plot_request.h"
#include "las/las_dataset.h"

namespace strata {

// progress(completed, total): once with 0 before the first page or segment, then after each one.
using ProgressCallback = std::function<void(int completed, int total)>;
// status(requested_start, requested_end, effective_start, effective_end): once, after trimming.
using StatusCallback = std::function<void(double, double, double, double)>;

// Writes the PDF log of `well` to `out_file` (its folder created when missing) and returns
// `out_file`. `watermark_path`, when it names an existing file, is drawn as a faint watermark on
// every page. Before anything is written it throws UserError for a scale or unit that is not the
// well's, an interval without stations, a curve the well lacks and a track without data.
std::filesystem::path plot_log(const LasDataSet& well, const PlotRequest& request,
                               const std::filesystem::path& out_file, const std::string& app_title,
                               const std::optional<std::filesystem::path>& watermark_path = {},
                               const ProgressCallback& progress = {},
                               const StatusCallback& status = {});

// Writes the continuous HTML log of `well` to `out_file` (its folder created when missing)
// through a temporary file renamed over it when complete, and returns `out_file`.
// `segment_inches` must lie in 0.5..20. `header_logo_path`, when it names an existing PNG file,
// is shown in the page's header. Checks as plot_log.
std::filesystem::path plot_continuous_html(
    const LasDataSet& well, const PlotRequest& request, const std::filesystem::path& out_file,
    const std::string& app_title, const ProgressCallback& progress = {},
    double segment_inches = 8.0, const std::optional<std::filesystem::path>& header_logo_path = {});

// What drawing `well` as `request` (a request validate_request accepted) leaves to be said: curves
// that run off their track's edges, gaps in the depth steps where a curve is broken, and the like.
// The same for the PDF and the HTML log; throws nothing the renderers would not.
Notes log_notes(const LasDataSet& well, const PlotRequest& request);

}  // namespace strata
