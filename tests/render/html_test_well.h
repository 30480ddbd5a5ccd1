#pragma once
// Small wells for the HTML log tests: a LAS 2.0 file written into a temporary folder, plot
// requests for it, the HTML log of the file read as the Plot command reads it, and the page's
// text read back.

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "las/las_reader.h"
#include "render/log_plot.h"
#include "support/plot_requests.h"
#include "support/synthetic_well.h"
#include "support/temp_folder.h"
#include "support/whole_files.h"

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
    std::function<double(double depth)> value;  // a value that is not finite is written as NULL
};

// A LAS 2.0 file with the index DEPT in `depth_unit` at `depths` and the given curves, numbers
// with ten significant digits so that the figures the tests name read back as given.
inline void write_las(const fs::path& path, const std::string& depth_unit,
                      const std::vector<double>& depths, const std::vector<TestCurve>& curves) {
    std::vector<test_support::SyntheticCurve> written;
    for (const TestCurve& curve : curves) {
        std::vector<double> values;
        for (const double depth : depths) {
            const double value = curve.value(depth);
            values.push_back(std::isfinite(value) ? value : std::nan(""));
        }
        written.push_back({curve.mnemonic, curve.unit, std::move(values)});
    }
    test_support::write_synthetic_well(path, depth_unit, depths, written,
                                       test_support::SyntheticNumbers::TenDigits);
}

// Depths from `start` to `end` inclusive at `step`, each computed from the start.
inline std::vector<double> stations(double start, double end, double step) {
    return test_support::depth_stations(start, end, step);
}

inline std::string read_all(const fs::path& path) {
    return test_support::read_file(path);
}

using test_support::TempFolder;

}  // namespace strata::html_test
