#pragma once
// Small wells for the command-line tests, written with the shared synthetic-well builder into
// temporary folders, and whole-file writes that make the folder first.

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support/synthetic_well.h"
#include "support/whole_files.h"

namespace strata::cli::testing {

using test_support::read_file;

// A well of three curves (GR, ILD, NPHI) at regular stations. The first `leading_nulls` and the
// last `trailing_nulls` stations hold the NULL value in every curve, so plotting trims them.
struct WellShape {
    std::string depth_unit = "FT";
    double start = 1000.0;
    double step = 0.5;
    int stations = 201;  // 1000 to 1100 ft
    int leading_nulls = 0;
    int trailing_nulls = 0;
    double phase = 0.0;  // varies the curve shapes between wells
};

inline std::string las_text(const WellShape& well) {
    const std::vector<double> depths = test_support::depth_stations(
        well.start, well.start + well.step * (well.stations - 1), well.step);
    std::vector<test_support::SyntheticCurve> curves{
        {"GR", "GAPI", {}}, {"ILD", "OHMM", {}}, {"NPHI", "V/V", {}}};
    for (int i = 0; i < well.stations; ++i) {
        if (i < well.leading_nulls || i >= well.stations - well.trailing_nulls) {
            for (auto& curve : curves) curve.values.push_back(std::nan(""));
            continue;
        }
        const double x = 0.05 * i + well.phase;
        curves[0].values.push_back(std::round((75.0 + 50.0 * std::sin(x)) * 1000.0) / 1000.0);
        curves[1].values.push_back(std::round(std::exp(2.0 + 2.0 * std::cos(0.7 * x)) * 1000.0) /
                                   1000.0);
        curves[2].values.push_back(std::round((0.25 + 0.1 * std::sin(1.3 * x)) * 10000.0) /
                                   10000.0);
    }
    return test_support::synthetic_las_text(well.depth_unit, depths, curves);
}

// Writes `text` to `path`, making its folder first.
inline void write_text(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    test_support::write_file(path, text);
}

inline std::filesystem::path write_well(const std::filesystem::path& path,
                                        const WellShape& well = {}) {
    write_text(path, las_text(well));
    return path;
}

}  // namespace strata::cli::testing
