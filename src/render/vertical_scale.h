#pragma once
// The vertical scale of one rendering, resolved from the plot settings and the unit of the well's
// depth index. Only the scale member of the well's own unit is read.

#include <string>
#include <string_view>

#include "config/depth_units.h"
#include "config/plot_settings.h"

namespace strata {

struct VerticalScale {
    double inches_per_unit = 0.0;  // inches of paper per depth unit
    int major = 0;                 // depth-grid interval of major ticks, whole depth units
    double minor = 0.0;            // major / 5
    std::string scale_caption;     // "{scale} in / 100 ft" or "1:{scale}"
};

// The two renderers word an unsupported scale number differently.
enum class ScaleMessages { Pdf, Html };

struct ResolvedScale {
    DepthUnit unit;  // "ft" or "m", the well's unit
    VerticalScale scale;
};

// Normalises `index_unit` and the settings' optional `depth_units` (error when they differ), then
// reads `vertical_scale` (ft, default 5) or `metric_scale` (m, default 200), truncated to a whole
// number. Throws UserError: the unit errors, "Configuration depth unit does not match LAS depth
// unit.", the renderer's scale message, or a sentence naming a scale member that is no number.
ResolvedScale resolve_vertical_scale(const PlotSettings& settings, std::string_view index_unit,
                                     ScaleMessages messages);

// The scale of an allowed scale number of a unit ("ft": 1, 2, 5, 10, 20; "m": 1000 ... 50).
VerticalScale vertical_scale_of(const DepthUnit& unit, int scale_number);

}  // namespace strata
