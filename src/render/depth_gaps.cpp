#include "render/depth_gaps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace strata {

double gap_step(std::span<const double> depth) {
    std::vector<double> steps;
    steps.reserve(depth.size());
    for (std::size_t i = 1; i < depth.size(); ++i) {
        const double step = std::abs(depth[i] - depth[i - 1]);
        // Repeated stations (a zero step) say nothing of the sampling; they are left out so that
        // a log with many of them does not see a gap at every ordinary step.
        if (std::isfinite(step) && step > 0.0) {
            steps.push_back(step);
        }
    }
    if (steps.empty()) {
        return std::numeric_limits<double>::infinity();
    }
    const auto middle = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() / 2);
    std::nth_element(steps.begin(), middle, steps.end());
    return GAP_STEPS * *middle;
}

std::vector<std::size_t> gaps_between(std::span<const double> depth, std::size_t first,
                                      std::size_t last, double step) {
    std::vector<std::size_t> gaps;
    if (!std::isfinite(step)) {
        return gaps;
    }
    for (std::size_t i = first; i < last; ++i) {
        if (std::abs(depth[i + 1] - depth[i]) > step) {  // false when either depth is NaN
            gaps.push_back(i);
        }
    }
    return gaps;
}

}  // namespace strata
