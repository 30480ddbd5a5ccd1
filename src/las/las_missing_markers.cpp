#include "las/las_missing_markers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>

#include "common/number_format.h"

namespace strata {

namespace {

constexpr std::array<double, 10> MARKERS{-999.25, 999.25, -9999.25, 9999.25, -999,
                                         999,     -9999,  9999,     -99999,  99999};

struct Extent {
    double least = std::numeric_limits<double>::infinity();
    double greatest = -std::numeric_limits<double>::infinity();

    bool empty() const { return least > greatest; }
    void add(double value) {
        least = std::min(least, value);
        greatest = std::max(greatest, value);
    }
    bool holds(double value) const { return least <= value && value <= greatest; }
};

// NaN fails both comparisons, so it widens nothing.
Extent finite_extent(const std::vector<double>& samples) {
    Extent extent;
    for (const double value : samples) {
        extent.least = value < extent.least ? value : extent.least;
        extent.greatest = value > extent.greatest ? value : extent.greatest;
    }
    return extent;
}

// Far enough beyond the other values that no measurement of this curve would read so: a gamma ray
// of 20-150 API clears -999 and 999, while an SP of -1000 to -800 mV keeps its -999. A marker on
// the other side of zero from every value is never a measurement either, however wide they spread
// (a gamma ray of 4-1570 API with -999 where it was not logged).
bool far_outside(double marker, const Extent& others) {
    if (others.empty()) {
        return true;
    }
    if ((marker < 0 && others.least >= 0) || (marker > 0 && others.greatest <= 0)) {
        return true;
    }
    const double clearance = std::max(
        {others.greatest - others.least, std::abs(others.least), std::abs(others.greatest)});
    return marker < others.least - clearance || marker > others.greatest + clearance;
}

std::string stations_text(std::size_t count, std::size_t all) {
    if (count == all) {
        return "every station";
    }
    return std::to_string(count) + (count == 1 ? " station" : " stations");
}

}  // namespace

std::span<const double> usual_missing_markers() {
    return MARKERS;
}

Notes clear_undeclared_markers(LasCurve& curve, std::optional<double> declared_null) {
    std::vector<double>& samples = curve.samples;
    const Extent all = finite_extent(samples);
    if (all.empty() ||
        std::none_of(MARKERS.begin(), MARKERS.end(), [&](double m) { return all.holds(m); })) {
        return {};
    }
    // Which markers occur, and the extent of the values that are none of them.
    std::array<std::size_t, MARKERS.size()> counts{};
    Extent others;
    for (const double value : samples) {
        const auto* marker = std::find(MARKERS.begin(), MARKERS.end(), value);
        if (marker != MARKERS.end()) {
            ++counts[static_cast<std::size_t>(marker - MARKERS.begin())];
        } else if (std::isfinite(value)) {
            others.add(value);
        }
    }
    Notes notes;
    for (std::size_t m = 0; m < MARKERS.size(); ++m) {
        const double marker = MARKERS[m];
        if (counts[m] == 0 || (declared_null && *declared_null == marker) ||
            !far_outside(marker, others)) {
            continue;
        }
        std::replace(samples.begin(), samples.end(), marker,
                     std::numeric_limits<double>::quiet_NaN());
        notes.push_back({curve.mnemonic, format_general(marker, 12) +
                                             ", a usual missing-value marker the file does not "
                                             "declare, read as missing at " +
                                             stations_text(counts[m], samples.size()) + "."});
    }
    return notes;
}

}  // namespace strata
