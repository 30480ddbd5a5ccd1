#pragma once
// The log of an open well as the form says, made ready to be drawn on screen: the request the
// Plot would build from the form, the log prepared from the well read once, and the PDF's page
// division of it; and what the curves read at a depth under the pointer. Nothing is written.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/las_inspection.h"
#include "plot/figure.h"
#include "render/page_ranges.h"
#include "render/prepared_log.h"
#include "workflow/plot_form.h"

namespace strata {

struct LogPreview {
    PlotRequest request;
    PreparedLog log;
    std::vector<PageRange> pages;  // the PDF's pages, in order
    int heading_pages = 0;  // pages of the full heading alone before them, numbered first
};

// The log of `well` (read from `las_path`, inspected as `inspection`) as `form` says, checked as
// the Plot checks it: the form's texts, the request, then its preparation for the PDF. Throws
// the first UserError, whose sentence the preview shows in place of the log.
LogPreview preview_log(const LasDataSet& well, const LasInspection& inspection,
                       const std::filesystem::path& las_path, const PlotForm& form);

// Whether two forms draw the same log (their notes aside).
bool same_log_form(const PlotForm& a, const PlotForm& b);

// One curve's value at a depth: the main curve and the overlays of every track, in track order.
struct CurveReading {
    std::string curve;
    std::string unit;
    std::optional<double> value;  // none where the curve is missing or broken there
    plot::Color color;
};

// Every curve of the log read at `depth`: between two stations the value is interpolated along
// the straight line the log draws between them; where either is missing, or the stations lie
// further apart than the log's gap step (the curve is broken there), there is no value.
std::vector<CurveReading> curve_readings(const LasDataSet& well, const PreparedLog& log,
                                         double depth);

// The measured depth under a depth of the drawn log: itself for a log in MD; for a log drawn in
// TVD the MD where the hole first reaches it (none where the survey does not tell one).
std::optional<double> measured_depth_at(const PreparedLog& log, double drawn_depth);

// "Automatic limits: 6.2 to 148.5 GAPI": the limits the log gives track `row` (0-based) when its
// request leaves them to the curve (preset auto, no limits of its own); none otherwise.
std::optional<std::string> automatic_limits_text(const LogPreview& preview, std::size_t row);

}  // namespace strata
