#include "config/range_presets.h"

namespace strata {

std::optional<CurveLimits> preset_limits(RangePreset preset) {
    switch (preset) {
        case RangePreset::Resistivity:
            return CurveLimits{0.2, 2000.0};
        case RangePreset::Gamma:
            return CurveLimits{0.0, 200.0};
        case RangePreset::Auto:
            break;
    }
    return std::nullopt;
}

std::optional<PresetTicks> preset_major_ticks(RangePreset preset) {
    if (preset != RangePreset::Resistivity) {
        return std::nullopt;
    }
    return PresetTicks{{0.2, 2.0, 20.0, 200.0, 2000.0}, {"0.2", "2", "20", "200", "2000"}};
}

}  // namespace strata
