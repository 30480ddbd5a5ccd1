#pragma once
// Small wells for the HTML log tests: a LAS 2.0 file written into a temporary folder, plot
// requests for it, the HTML log of the file read as the Plot command reads it, and the page's
// text read back.

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "las/las_reader.h"
#include "render/log_plot.h"
#include "support/plot_requests.h"
#include "support/temp_folder.h"

namespace strata::html_test {

namespace fs = std::filesystem;
using test_support::plot_request;
using test_support::track;

// write_html_log of the well in the LAS file at `las`.
inline fs::path plot_html_of(const fs::path& las, const PlotRequest& request, const fs::path& out,
                             const std::string& app_title, const ProgressCallback& progress = {},
                             double segment_inches = 8.0,
                             const std::optional<fs::path>& header_logo = {}) {
    return write_html_log(read_las(las), request, out, app_title, progress, segment_inches,
                          header_logo);
}

struct TestCurve {
    std::string mnemonic;
    std::string unit;
    std::function<double(double depth)> value;  // NaN is written as the NULL value
};

inline std::string las_number(double value) {
    if (!std::isfinite(value)) {
        return "-999.25";
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// A LAS 2.0 file with the index DEPT in `depth_unit` at `depths` and the given curves.
inline void write_las(const fs::path& path, const std::string& depth_unit,
                      const std::vector<double>& depths, const std::vector<TestCurve>& curves) {
    std::ostringstream las;
    las << "~Version Information\n"
        << " VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
        << " WRAP.   NO  : ONE LINE PER DEPTH STEP\n"
        << "~Well Information\n"
        << " STRT." << depth_unit << " " << las_number(depths.front()) << " : START DEPTH\n"
        << " STOP." << depth_unit << " " << las_number(depths.back()) << " : STOP DEPTH\n"
        << " STEP." << depth_unit << " 0 : STEP\n"
        << " NULL.   -999.25 : NULL VALUE\n"
        << " WELL.   TEST WELL : WELL\n"
        << "~Curve Information\n"
        << " DEPT." << depth_unit << " : DEPTH\n";
    for (const TestCurve& curve : curves) {
        las << " " << curve.mnemonic << "." << curve.unit << " : " << curve.mnemonic << "\n";
    }
    las << "~ASCII\n";
    for (const double depth : depths) {
        las << las_number(depth);
        for (const TestCurve& curve : curves) {
            las << " " << las_number(curve.value(depth));
        }
        las << "\n";
    }
    std::ofstream(path, std::ios::binary) << las.str();
}

// Depths from `start` to `end` inclusive at `step`, each computed from the start.
inline std::vector<double> stations(double start, double end, double step) {
    std::vector<double> depths;
    const auto count = static_cast<long>(std::floor((end - start) / step + 1e-9)) + 1;
    for (long k = 0; k < count; ++k) {
        depths.push_back(start + k * step);
    }
    return depths;
}

inline std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using test_support::TempFolder;

}  // namespace strata::html_test
