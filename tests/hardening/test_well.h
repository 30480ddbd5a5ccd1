#pragma once
// A small well for the output tests: DEPT in feet from 1000 to 1100 every 0.5 ft and the curves
// named by the caller, written with our own LAS writer.

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "config/plot_request.h"
#include "hardening_support.h"
#include "las/las_writer.h"
#include "support/plot_requests.h"

namespace strata::hardening {

struct TestCurve {
    std::string mnemonic;
    std::string unit;
};

inline void write_test_well(const fs::path& path, const std::vector<TestCurve>& curves) {
    LasDataSet well;
    well.well = {{"STRT", "FT", "1000.0", ""},
                 {"STOP", "FT", "1100.0", ""},
                 {"STEP", "FT", "0.5", ""},
                 {"NULL", "", "-999.25", ""}};
    well.curves.push_back({"DEPT", "FT", "Depth", {}});
    for (const TestCurve& curve : curves) {
        well.curves.push_back({curve.mnemonic, curve.unit, "", {}});
    }
    for (int i = 0; i <= 200; ++i) {
        const double depth = 1000.0 + 0.5 * i;
        well.curves[0].samples.push_back(depth);
        for (std::size_t c = 1; c < well.curves.size(); ++c) {
            well.curves[c].samples.push_back(50.0 + 30.0 * std::sin(depth / (7.0 + c)));
        }
    }
    write_file(path, las_text(well));
}

// A request for all of `curves` (one track each) over the whole well at 5 in / 100 ft.
inline PlotRequest test_settings(const fs::path& las, const std::vector<TestCurve>& curves) {
    std::vector<TrackRequest> tracks;
    for (const TestCurve& curve : curves) {
        tracks.push_back(test_support::track(curve.mnemonic));
    }
    return test_support::plot_request(las, 1000.0, 1100.0, DepthUnit::Feet, 5, tracks);
}

}  // namespace strata::hardening
