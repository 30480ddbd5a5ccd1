#include "render/depth_ticks.h"

#include <cmath>

namespace strata {

std::vector<double> depth_ticks(double start, double end, double increment) {
    // The tolerance is applied in depth units before the division, so a page edge computed as
    // 199.9999999995 still carries the tick at 200.
    const double first = std::ceil((start - 1e-9) / increment);
    const double last = std::floor((end + 1e-9) / increment);
    std::vector<double> ticks;
    if (!(first <= last)) {
        return ticks;
    }
    ticks.reserve(static_cast<std::size_t>(last - first) + 1);
    for (double k = first; k <= last; k += 1.0) {
        ticks.push_back(k * increment);
    }
    return ticks;
}

}  // namespace strata
