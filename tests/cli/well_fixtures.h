#pragma once
// Small wells written as plain LAS 2.0 text into temporary folders, and file helpers for the
// command-line tests.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace strata::cli::testing {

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
    const double stop = well.start + well.step * (well.stations - 1);
    std::ostringstream text;
    text.precision(10);
    text << "~Version Information\n"
         << " VERS.                 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
         << " WRAP.                  NO : ONE LINE PER DEPTH STEP\n"
         << "~Well Information\n"
         << " STRT." << well.depth_unit << "  " << well.start << " : START DEPTH\n"
         << " STOP." << well.depth_unit << "  " << stop << " : STOP DEPTH\n"
         << " STEP." << well.depth_unit << "  " << well.step << " : STEP\n"
         << " NULL.             -999.25 : NULL VALUE\n"
         << " WELL.         TEST WELL 1 : WELL\n"
         << "~Curve Information\n"
         << " DEPT." << well.depth_unit << "           : DEPTH\n"
         << " GR.GAPI            : GAMMA RAY\n"
         << " ILD.OHMM           : DEEP RESISTIVITY\n"
         << " NPHI.V/V           : NEUTRON POROSITY\n"
         << "~A\n";
    for (int i = 0; i < well.stations; ++i) {
        const double depth = well.start + well.step * i;
        text << depth;
        if (i < well.leading_nulls || i >= well.stations - well.trailing_nulls) {
            text << " -999.25 -999.25 -999.25\n";
            continue;
        }
        const double x = 0.05 * i + well.phase;
        text << ' ' << std::round((75.0 + 50.0 * std::sin(x)) * 1000.0) / 1000.0 << ' '
             << std::round(std::exp(2.0 + 2.0 * std::cos(0.7 * x)) * 1000.0) / 1000.0 << ' '
             << std::round((0.25 + 0.1 * std::sin(1.3 * x)) * 10000.0) / 10000.0 << '\n';
    }
    return text.str();
}

inline void write_text(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::filesystem::path write_well(const std::filesystem::path& path,
                                        const WellShape& well = {}) {
    write_text(path, las_text(well));
    return path;
}

inline std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace strata::cli::testing
