#include "config/nice_limits.h"

#include <array>
#include <cmath>

namespace strata {

namespace {

constexpr std::array<double, 3> MANTISSAS{1.0, 2.0, 5.0};
// Most steps across a linear track: few enough to read, many enough not to waste the track.
constexpr double MOST_STEPS = 10.0;

// The greatest 1, 2 or 5 x 10^k not above `value` (> 0).
double round_number_below(double value) {
    const double decade = std::pow(10.0, std::floor(std::log10(value)));
    double below = decade / 2.0;  // 5 x 10^(k-1), should rounding put `value` under the decade
    for (const double mantissa : MANTISSAS) {
        if (mantissa * decade <= value) {
            below = mantissa * decade;
        }
    }
    return below;
}

// The least 1, 2 or 5 x 10^k not below `value` (> 0).
double round_number_above(double value) {
    const double decade = std::pow(10.0, std::floor(std::log10(value)));
    for (const double mantissa : MANTISSAS) {
        if (mantissa * decade >= value) {
            return mantissa * decade;
        }
    }
    return 10.0 * decade;
}

}  // namespace

CurveLimits nice_limits(double low, double high, HorizontalScale scale) {
    if (low == high) {
        const double apart = low == 0.0 ? 0.5 : std::abs(low) * 0.05;
        low -= apart;
        high += apart;
    }
    if (scale == HorizontalScale::Log) {
        return {round_number_below(low), round_number_above(high)};
    }
    const double step = round_number_above((high - low) / MOST_STEPS);
    double left = std::floor(low / step) * step;
    double right = std::ceil(high / step) * step;
    // Division may land a hair inside an extreme; a step further keeps the curve in the track.
    left = left > low ? left - step : left;
    right = right < high ? right + step : right;
    return {left, right};
}

}  // namespace strata
