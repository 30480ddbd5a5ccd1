#include "render/data_window.h"

#include <algorithm>
#include <cmath>

namespace strata {

std::optional<DataWindow> data_window(std::span<const double> depth, double top, double bottom) {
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
    return DataWindow{*first == 0 ? 0 : *first - 1, std::min(depth.size() - 1, last + 1)};
}

}  // namespace strata
