#include "config/curve_statistics.h"

#include <algorithm>
#include <cmath>

namespace strata {

namespace {

CurveStatistics statistics_of(const CurveDescription& description, const LasCurve* curve,
                              const std::vector<std::size_t>& stations) {
    CurveStatistics result;
    result.curve = description;
    result.stations = stations.size();
    std::size_t missing = 0;
    for (const std::size_t station : stations) {
        const double value =
            curve != nullptr && station < curve->samples.size() ? curve->samples[station] : NAN;
        if (!std::isfinite(value)) {
            ++missing;
            continue;
        }
        result.least = result.least ? std::min(*result.least, value) : value;
        result.greatest = result.greatest ? std::max(*result.greatest, value) : value;
    }
    result.missing_share =
        stations.empty() ? 1.0
                         : static_cast<double>(missing) / static_cast<double>(stations.size());
    return result;
}

}  // namespace

std::vector<CurveStatistics> curve_statistics(const LasDataSet& data, const LasInspection& well,
                                              double top, double bottom) {
    const double upper = std::min(top, bottom);
    const double lower = std::max(top, bottom);
    std::vector<std::size_t> stations;
    const std::vector<double>& index = data.index();
    for (std::size_t station = 0; station < index.size(); ++station) {
        if (std::isfinite(index[station]) && index[station] >= upper && index[station] <= lower) {
            stations.push_back(station);
        }
    }
    std::vector<CurveStatistics> result;
    for (const CurveDescription& description : well.curve_descriptions) {
        const auto found = std::find_if(
            data.curves.begin(), data.curves.end(),
            [&](const LasCurve& curve) { return curve.mnemonic == description.mnemonic; });
        result.push_back(
            statistics_of(description, found != data.curves.end() ? &*found : nullptr, stations));
    }
    return result;
}

}  // namespace strata
