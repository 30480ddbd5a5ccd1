#pragma once
// The fixed horizontal scales of the range presets: the limits a preset gives its track and the
// major ticks its scale is read by. Every log and every check takes them from here.

#include <optional>
#include <string>
#include <vector>

#include "config/plot_request.h"

namespace strata {

// Resistivity 0.2 to 2000, gamma 0 to 200; none for Auto, whose limits come from the data.
std::optional<CurveLimits> preset_limits(RangePreset preset);

// Major tick positions with their labels, in increasing order.
struct PresetTicks {
    std::vector<double> positions;
    std::vector<std::string> labels;
};

// Resistivity: the decades 0.2, 2, 20, 200 and 2000. None for the other presets, whose track takes
// the legible automatic ticks of its axis.
std::optional<PresetTicks> preset_major_ticks(RangePreset preset);

}  // namespace strata
