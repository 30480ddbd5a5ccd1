#include "workflow/log_preview_scale.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>

#include "common/number_format.h"

namespace strata {

namespace {

// Scales within this ratio of a row are that row: a free zoom that lands on it, rounding aside.
constexpr double SAME_SCALE_RATIO = 1e-6;
constexpr double FEET_TOP_STEP = 0.5;
constexpr double METRES_TOP_STEP = 0.1;

bool same_scale(double a, double b) {
    return std::abs(a - b) <= SAME_SCALE_RATIO * std::max(a, b);
}

const VerticalScale* row_at(DepthUnit unit, double inches_per_unit) {
    for (const VerticalScale& row : vertical_scales_of(unit)) {
        if (same_scale(row.inches_per_unit, inches_per_unit)) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

double stepped_scale(DepthUnit unit, double inches_per_unit, int direction) {
    const std::span<const VerticalScale> rows = vertical_scales_of(unit);
    if (direction > 0) {
        for (const VerticalScale& row : rows) {
            if (row.inches_per_unit > inches_per_unit &&
                !same_scale(row.inches_per_unit, inches_per_unit)) {
                return row.inches_per_unit;
            }
        }
        return rows.back().inches_per_unit;
    }
    for (const VerticalScale& row : std::views::reverse(rows)) {
        if (row.inches_per_unit < inches_per_unit &&
            !same_scale(row.inches_per_unit, inches_per_unit)) {
            return row.inches_per_unit;
        }
    }
    return rows.front().inches_per_unit;
}

double clamped_scale(DepthUnit unit, double inches_per_unit) {
    const std::span<const VerticalScale> rows = vertical_scales_of(unit);
    return std::clamp(inches_per_unit, rows.front().inches_per_unit, rows.back().inches_per_unit);
}

VerticalScale shown_vertical_scale(DepthUnit unit, double inches_per_unit) {
    if (const VerticalScale* row = row_at(unit, inches_per_unit)) {
        return *row;
    }
    const std::span<const VerticalScale> rows = vertical_scales_of(unit);
    const auto nearest =
        std::min_element(rows.begin(), rows.end(),
                         [inches_per_unit](const VerticalScale& a, const VerticalScale& b) {
                             return std::abs(std::log(a.inches_per_unit / inches_per_unit)) <
                                    std::abs(std::log(b.inches_per_unit / inches_per_unit));
                         });
    VerticalScale shown = *nearest;
    shown.inches_per_unit = inches_per_unit;
    return shown;
}

std::string shown_scale_caption(double inches_per_unit, const VerticalScale& form_scale) {
    if (const VerticalScale* row = row_at(form_scale.unit, inches_per_unit)) {
        return std::string(row->caption);
    }
    return "\u00d7 " + format_fixed(inches_per_unit / form_scale.inches_per_unit, 2) + " of " +
           std::string(form_scale.caption);
}

double picked_top_depth(DepthUnit unit, double depth) {
    const double step = unit == DepthUnit::Metres ? METRES_TOP_STEP : FEET_TOP_STEP;
    return std::round(depth / step) * step;
}

}  // namespace strata
