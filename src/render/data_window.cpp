/*
 * Finds the first and last station inside a depth interval, by binary search when the caller
 * declares the index ascending and by a full scan otherwise, then widens that range in one shared
 * step.
 */
#include "render/data_window.h"

#include <algorithm>
#include <cmath>

namespace strata {

namespace {

std::optional<DataWindow> widened(std::size_t first, std::size_t last, std::size_t count) {
    return DataWindow{first == 0 ? 0 : first - 1, std::min(count - 1, last + 1)};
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
                                      bool ascending) {
    if (ascending) {
        return searched_window(depth, top, bottom);
    }
    std::optional<std::size_t> first;
    std::size_t last = 0;
    for (std::size_t i = 0; i < depth.size(); ++i) {
        const double d = depth[i];
        if (std::isfinite(d) && top <= d && d <= bottom) {
            if (!first) {
                first = i;
            }
            // In an unordered index, stations outside the interval may lie between first and last;
            // they stay in the window.
            last = i;
        }
    }
    if (!first) {
        return std::nullopt;
    }
    return widened(*first, last, depth.size());
}

}  // namespace strata
