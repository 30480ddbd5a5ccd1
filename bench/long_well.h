#pragma once
// The long well of the render benchmarks: 20,000 ft from 1000 ft, a station every 0.5 ft, and six
// curves (gamma ray, deep resistivity, density, neutron, caliper, SP) of smooth made-up values.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "las/las_dataset.h"
#include "las/las_writer.h"

namespace strata::bench {

inline constexpr double LONG_WELL_START = 1000.0;
inline constexpr double LONG_WELL_LENGTH = 20000.0;
inline constexpr double LONG_WELL_STEP = 0.5;

// A well of `stations` stations from LONG_WELL_START every `step` ft with the long well's curves;
// `stop_text` and `step_text` are the ~Well values written for its STOP and STEP.
inline void write_made_up_well(const std::filesystem::path& las, long stations, double step,
                               const std::string& stop_text, const std::string& step_text) {
    LasDataSet well;
    well.well = {{"STRT", "FT", "1000.0", ""},
                 {"STOP", "FT", stop_text, ""},
                 {"STEP", "FT", step_text, ""},
                 {"NULL", "", "-999.25", ""}};
    const char* names[][2] = {{"DEPT", "FT"},  {"GR", "GAPI"}, {"ILD", "OHMM"}, {"RHOB", "G/CC"},
                              {"NPHI", "V/V"}, {"CALI", "IN"}, {"SP", "MV"}};
    for (const auto& name : names) {
        well.curves.push_back({name[0], name[1], "", {}});
    }
    for (long i = 0; i < stations; ++i) {
        const double d = LONG_WELL_START + static_cast<double>(i) * step;
        well.curves[0].samples.push_back(d);
        well.curves[1].samples.push_back(75 + 45 * std::sin(d / 23.0) + 10 * std::sin(d / 3.1));
        well.curves[2].samples.push_back(std::exp(2.5 + 2 * std::sin(d / 41.0)));
        well.curves[3].samples.push_back(2.45 + 0.15 * std::sin(d / 17.0));
        well.curves[4].samples.push_back(0.22 + 0.08 * std::cos(d / 13.0));
        well.curves[5].samples.push_back(8.5 + 0.6 * std::sin(d / 7.0));
        well.curves[6].samples.push_back(-40 + 30 * std::sin(d / 97.0));
    }
    std::ofstream out(las, std::ios::binary);
    write_las(out, well);
}

inline void write_long_well(const std::filesystem::path& las) {
    write_made_up_well(las, std::lround(LONG_WELL_LENGTH / LONG_WELL_STEP) + 1, LONG_WELL_STEP,
                       "21000.0", "0.5");
}

}  // namespace strata::bench
