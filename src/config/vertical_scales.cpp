/*
 * Looks up rows of the VERTICAL_SCALES table by unit and number; the pointers and spans handed out
 * refer to that constant table, so they stay valid for the whole run.
 */
#include "config/vertical_scales.h"

#include <stdexcept>
#include <string>

namespace strata {

std::span<const VerticalScale> vertical_scales_of(DepthUnit unit) {
    const std::span<const VerticalScale> all(VERTICAL_SCALES);
    // Relies on the table's order, five rows for feet and then five for metres; adding or moving a
    // row means changing these offsets.
    return unit == DepthUnit::Metres ? all.subspan(5, 5) : all.subspan(0, 5);
}

const VerticalScale* find_vertical_scale(DepthUnit unit, long long number) {
    for (const VerticalScale& scale : vertical_scales_of(unit)) {
        if (scale.number == number) {
            return &scale;
        }
    }
    return nullptr;
}

VerticalScale vertical_scale_of(DepthUnit unit, int number) {
    const VerticalScale* scale = find_vertical_scale(unit, number);
    if (scale == nullptr) {
        throw std::out_of_range("No vertical scale " + std::to_string(number) + " for " +
                                std::string(depth_unit_text(unit)) + ".");
    }
    return *scale;
}

int default_vertical_scale(DepthUnit unit) {
    // Each default must be a number in its unit's family, or vertical_scale_of throws for it.
    return unit == DepthUnit::Metres ? 200 : 5;
}

std::string_view vertical_scale_family(DepthUnit unit) {
    return unit == DepthUnit::Metres ? "1:N" : "in / 100 ft";
}

}  // namespace strata
