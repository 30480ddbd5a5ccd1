#pragma once
// The one builder of synthetic wells for tests: a plain LAS 2.0 file with the index curve DEPT
// and the curves given, values with four decimals and NaN written as the NULL value -999.25.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/whole_files.h"

namespace strata::test_support {

struct SyntheticCurve {
    std::string mnemonic;
    std::string unit;
    std::vector<double> values;  // one per depth; NaN is written as the NULL value
};

// Depths from `top` to `bottom` (inclusive) every `step`.
inline std::vector<double> depth_stations(double top, double bottom, double step) {
    std::vector<double> depths;
    const auto count = static_cast<long>(std::llround((bottom - top) / step));
    for (long i = 0; i <= count; ++i) {
        depths.push_back(top + static_cast<double>(i) * step);
    }
    return depths;
}

// A curve over `depths` that wavers about `value` from `first` to `last` (inclusive) and is
// missing elsewhere.
inline std::vector<double> curve_between(const std::vector<double>& depths, double first,
                                         double last, double value) {
    std::vector<double> values;
    for (std::size_t i = 0; i < depths.size(); ++i) {
        const bool inside = depths[i] >= first - 1e-9 && depths[i] <= last + 1e-9;
        values.push_back(inside ? value + std::sin(static_cast<double>(i) / 7.0) : std::nan(""));
    }
    return values;
}

// How values and depths are written: with four decimals, or with ten significant digits where a
// test's figures (12.3456789, a station at 1040.64) must read back as written.
enum class SyntheticNumbers { FourDecimals, TenDigits };

inline std::string synthetic_number(double value,
                                    SyntheticNumbers numbers = SyntheticNumbers::FourDecimals) {
    if (std::isnan(value)) {
        return "-999.25";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, numbers == SyntheticNumbers::TenDigits ? "%.10g" : "%.4f",
                  value);
    return buffer;
}

// The LAS text of the well: DEPT in `depth_unit` at `depths`, then `curves` in order.
inline std::string synthetic_las_text(const std::string& depth_unit,
                                      const std::vector<double>& depths,
                                      const std::vector<SyntheticCurve>& curves,
                                      SyntheticNumbers numbers = SyntheticNumbers::FourDecimals) {
    std::ostringstream out;
    out << "~Version Information\n"
        << " VERS.   2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\n"
        << " WRAP.   NO  : ONE LINE PER DEPTH STEP\n"
        << "~Well Information\n";
    if (!depths.empty()) {
        out << " STRT." << depth_unit << " " << synthetic_number(depths.front(), numbers)
            << " : START DEPTH\n"
            << " STOP." << depth_unit << " " << synthetic_number(depths.back(), numbers)
            << " : STOP DEPTH\n";
    }
    out << " STEP." << depth_unit << " 0 : STEP\n"
        << " NULL.   -999.25 : NULL VALUE\n"
        << " WELL.   TEST WELL : WELL\n"
        << "~Curve Information\n"
        << " DEPT." << depth_unit << " : DEPTH\n";
    for (const SyntheticCurve& curve : curves) {
        out << " " << curve.mnemonic << "." << curve.unit << " : " << curve.mnemonic << "\n";
    }
    out << "~ASCII\n";
    for (std::size_t i = 0; i < depths.size(); ++i) {
        out << synthetic_number(depths[i], numbers);
        for (const SyntheticCurve& curve : curves) {
            out << ' ' << synthetic_number(curve.values.at(i), numbers);
        }
        out << '\n';
    }
    return out.str();
}

inline void write_synthetic_well(const std::filesystem::path& path, const std::string& depth_unit,
                                 const std::vector<double>& depths,
                                 const std::vector<SyntheticCurve>& curves,
                                 SyntheticNumbers numbers = SyntheticNumbers::FourDecimals) {
    write_file(path, synthetic_las_text(depth_unit, depths, curves, numbers));
}

}  // namespace strata::test_support
