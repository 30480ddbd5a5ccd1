#pragma once
// A small well for the output tests: DEPT in feet from 1000 to 1100 every 0.5 ft and the curves
// named by the caller, written with the shared synthetic-well builder.

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "config/plot_request.h"
#include "hardening_support.h"
#include "support/plot_requests.h"
#include "support/synthetic_well.h"

namespace strata::hardening {

struct TestCurve {
    std::string mnemonic;
    std::string unit;
};

inline void write_test_well(const fs::path& path, const std::vector<TestCurve>& curves) {
    const std::vector<double> depths = test_support::depth_stations(1000.0, 1100.0, 0.5);
    std::vector<test_support::SyntheticCurve> columns;
    for (const TestCurve& curve : curves) {
        const double period = 7.0 + static_cast<double>(columns.size() + 1);
        std::vector<double> values;
        for (const double depth : depths) {
            values.push_back(50.0 + 30.0 * std::sin(depth / period));
        }
        columns.push_back({curve.mnemonic, curve.unit, values});
    }
    test_support::write_synthetic_well(path, "FT", depths, columns);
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
