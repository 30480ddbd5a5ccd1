#include "render/data_window.h"

#include <algorithm>
#include <cmath>

#include "render/depth_gaps.h"

namespace strata {

namespace {

DataWindow widened(std::size_t first, std::size_t last, std::size_t count) {
    return DataWindow{first == 0 ? 0 : first - 1, std::min(count - 1, last + 1), {}};
}

std::optional<DataWindow> searched_window(std::span<const double> depth, double top,
                                          double bottom) {
    const auto begin = std::lower_bound(depth.begin(), depth.end(), top);
    const auto end = std::upper_bound(begin, depth.end(), bottom);
    if (begin == end) {
        return std::nullopt;
    }
    // `end` is one past the last station inside, hence the - 1.
    return widened(static_cast<std::size_t>(begin - depth.begin()),
                   static_cast<std::size_t>(end - depth.begin()) - 1, depth.size());
}

std::optional<DataWindow> scanned_window(std::span<const double> depth, double top, double bottom) {
    std::optional<std::size_t> first;
    std::size_t last = 0;
    for (std::size_t i = 0; i < depth.size(); ++i) {
        const double d = depth[i];
        if (std::isfinite(d) && top <= d && d <= bottom) {
            if (!first) {
                first = i;
            }
            last = i;
        }
    }
    if (!first) {
        return std::nullopt;
    }
    return widened(*first, last, depth.size());
}

}  // namespace

bool is_ascending_index(std::span<const double> depth) {
    for (std::size_t i = 0; i < depth.size(); ++i) {
        // NaN compares false, so finiteness needs its own test; equal depths pass.
        if (!std::isfinite(depth[i]) || (i > 0 && depth[i] < depth[i - 1])) {
            return false;
        }
    }
    return true;
}

std::optional<DataWindow> data_window(std::span<const double> depth, double top, double bottom,
                                      bool ascending, double gap_step,
                                      std::span<const double> gap_depth) {
    std::optional<DataWindow> window =
        ascending ? searched_window(depth, top, bottom) : scanned_window(depth, top, bottom);
    if (window) {
        window->gaps = gaps_between(gap_depth.size() == depth.size() ? gap_depth : depth,
                                    window->first, window->last, gap_step);
    }
    return window;
}

std::vector<double> broken_at_gaps(const std::vector<double>& per_station,
                                   const DataWindow& window) {
    if (window.gaps.empty()) {
        return per_station;
    }
    std::vector<double> broken;
    broken.reserve(per_station.size() + window.gaps.size());
    auto gap = window.gaps.begin();
    for (std::size_t i = 0; i < per_station.size(); ++i) {
        broken.push_back(per_station[i]);
        if (gap != window.gaps.end() && *gap == window.first + i) {
            broken.push_back(std::numeric_limits<double>::quiet_NaN());
            ++gap;
        }
    }
    return broken;
}

std::vector<double> window_values(std::span<const double> samples, const DataWindow& window) {
    std::vector<double> values(window.size(), std::numeric_limits<double>::quiet_NaN());
    for (std::size_t station = window.first; station <= window.last && station < samples.size();
         ++station) {
        values[station - window.first] = samples[station];
    }
    return broken_at_gaps(values, window);
}

}  // namespace strata
