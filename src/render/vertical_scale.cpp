#include "render/vertical_scale.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/user_error.h"
#include "render/plot_geometry.h"
#include "render/settings_members.h"

namespace strata {

namespace {

template <std::size_t N>
std::optional<int> major_of(const std::array<std::pair<int, int>, N>& table, int scale_number) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const auto& entry) { return entry.first == scale_number; });
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->second;
}

// A scale number as the settings give it, truncated toward zero; a value no int can hold becomes a
// number no table holds.
int whole_scale_number(double value) {
    if (!std::isfinite(value) || value <= std::numeric_limits<int>::min() - 1.0 ||
        value >= std::numeric_limits<int>::max() + 1.0) {
        return 0;
    }
    return static_cast<int>(std::trunc(value));
}

}  // namespace

VerticalScale vertical_scale_of(const DepthUnit& unit, int scale_number) {
    VerticalScale scale;
    if (unit == "m") {
        scale.major = major_of(METRIC_GRID_MAJOR, scale_number).value();
        scale.inches_per_unit = METERS_TO_INCHES / scale_number;
        scale.scale_caption = "1:" + std::to_string(scale_number);
    } else {
        scale.major = major_of(GRID_MAJOR, scale_number).value();
        scale.inches_per_unit = scale_number / 100.0;
        scale.scale_caption = std::to_string(scale_number) + " in / 100 ft";
    }
    scale.minor = scale.major / 5.0;
    return scale;
}

ResolvedScale resolve_vertical_scale(const PlotSettings& settings, std::string_view index_unit,
                                     ScaleMessages messages) {
    const DepthUnit unit = normalize_depth_unit(index_unit);
    if (settings.is_object()) {
        const auto configured = settings.find("depth_units");
        if (configured != settings.end() && !configured->is_null() &&
            normalize_depth_unit(*configured) != unit) {
            throw UserError("Configuration depth unit does not match LAS depth unit.");
        }
    }
    const bool pdf = messages == ScaleMessages::Pdf;
    if (unit == "m") {
        const int number = whole_scale_number(settings_number_or(settings, "metric_scale", 200));
        if (!major_of(METRIC_GRID_MAJOR, number)) {
            throw UserError(pdf ? "Metric scale must be 1:1000, 1:500, 1:200, 1:100, or 1:50."
                                : "Unsupported metric scale.");
        }
        return {unit, vertical_scale_of(unit, number)};
    }
    const int number = whole_scale_number(settings_number_or(settings, "vertical_scale", 5));
    if (!major_of(GRID_MAJOR, number)) {
        throw UserError(pdf ? "Imperial scale must be 1, 2, 5, 10, or 20 in / 100 ft."
                            : "Unsupported imperial scale.");
    }
    return {unit, vertical_scale_of(unit, number)};
}

}  // namespace strata
