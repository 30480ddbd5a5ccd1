#pragma once
// The two renderers of a well log: the print-accurate multi-page PDF and the continuous HTML page.
// Each reads the LAS file itself, prepares the tracks from the settings and writes one file.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "config/plot_settings.h"

namespace strata {

// progress(completed, total): once with 0 before the first page or segment, then after each one.
using ProgressCallback = std::function<void(int completed, int total)>;
// status(requested_start, requested_end, effective_start, effective_end): once, after trimming.
using StatusCallback = std::function<void(double, double, double, double)>;

// Writes the PDF log to `out_file` (its folder created when missing) and returns `out_file`.
// `logo_path`, when it names an existing file, is drawn as a faint watermark on every page.
std::filesystem::path plot_log(const std::filesystem::path& las_path, const PlotSettings& settings,
                               const std::filesystem::path& out_file, const std::string& app_title,
                               const std::optional<std::filesystem::path>& logo_path = {},
                               const ProgressCallback& progress = {},
                               const StatusCallback& status = {});

// Writes the continuous HTML log to `out_file` (its folder created when missing) through a
// temporary file renamed over it when complete, and returns `out_file`. `segment_inches` must lie
// in 0.5..20.
std::filesystem::path plot_continuous_html(
    const std::filesystem::path& las_path, const PlotSettings& settings,
    const std::filesystem::path& out_file, const std::string& app_title,
    const ProgressCallback& progress = {}, double segment_inches = 8.0,
    const std::optional<std::filesystem::path>& cvn_logo_path = {});

}  // namespace strata
