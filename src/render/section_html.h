#pragma once
// The correlation section as one HTML page for the screen (not print-calibrated): a wide,
// scrollable column of SVG segments drawn from the same figures as the PDF pages, the first
// carrying the title block, the well headings and the track titles.

#include <filesystem>
#include <string>
#include <vector>

#include "render/log_plot.h"
#include "render/section_figure.h"

namespace strata {

// The segments the section's window is cut into, each `segment_inches` of drawing but the last;
// the first below the bands of the title block, headings and track titles, the last above the
// bottom margin.
std::vector<SectionPage> section_html_segments(const SectionLayout& layout,
                                               double segment_inches = DEFAULT_SEGMENT_INCHES);

// Writes the HTML page of `section` to `out_file` (its folder created when missing) through a
// temporary file renamed over it when complete, and returns `out_file`. `progress` is told of
// each segment written.
std::filesystem::path write_section_html(const PreparedSection& section, const SectionTitle& title,
                                         const std::filesystem::path& out_file,
                                         const std::string& app_title,
                                         const ProgressCallback& progress = {});

}  // namespace strata
