#pragma once
// The one table of geological vertical scales: for each depth unit the scales a user may choose,
// in the order offered, with the paper they take, their depth grid and their caption. Validation,
// both renderers and the window's list all read it.

#include <array>
#include <span>
#include <string_view>

#include "config/depth_units.h"

namespace strata {

inline constexpr double METERS_TO_INCHES = 1.0 / 0.0254;  // 39.37007874015748

struct VerticalScale {
    DepthUnit unit = DepthUnit::Feet;
    int number = 0;                // inches per 100 ft (feet), or N of the ratio 1:N (metres)
    double inches_per_unit = 0.0;  // inches of paper per depth unit
    int major = 0;                 // major depth-grid interval in whole depth units
    double minor = 0.0;            // minor depth-grid interval: major / 5
    std::string_view caption;      // "5 in / 100 ft", "1:200"
};

namespace vertical_scale_rows {
constexpr VerticalScale imperial(int number, int major, std::string_view caption) {
    return {DepthUnit::Feet, number, number / 100.0, major, major / 5.0, caption};
}
constexpr VerticalScale metric(int number, int major, std::string_view caption) {
    return {DepthUnit::Metres, number, METERS_TO_INCHES / number, major, major / 5.0, caption};
}
}  // namespace vertical_scale_rows

// Feet first, then metres; within a unit from the most compressed to the most detailed.
inline constexpr std::array<VerticalScale, 10> VERTICAL_SCALES{
    vertical_scale_rows::imperial(1, 100, "1 in / 100 ft"),
    vertical_scale_rows::imperial(2, 50, "2 in / 100 ft"),
    vertical_scale_rows::imperial(5, 20, "5 in / 100 ft"),
    vertical_scale_rows::imperial(10, 10, "10 in / 100 ft"),
    vertical_scale_rows::imperial(20, 5, "20 in / 100 ft"),
    vertical_scale_rows::metric(1000, 20, "1:1000"),
    vertical_scale_rows::metric(500, 10, "1:500"),
    vertical_scale_rows::metric(200, 5, "1:200"),
    vertical_scale_rows::metric(100, 2, "1:100"),
    vertical_scale_rows::metric(50, 1, "1:50"),
};

// The five scales of a unit, in the order offered.
std::span<const VerticalScale> vertical_scales_of(DepthUnit unit);

// The scale of `number` in the unit's family; nullptr when the family has no such scale.
const VerticalScale* find_vertical_scale(DepthUnit unit, long long number);

// The same for a number known to be in the family; throws std::out_of_range otherwise.
VerticalScale vertical_scale_of(DepthUnit unit, int number);

// The scale a well gets when nothing chose one: 5 in / 100 ft, or 1:200.
int default_vertical_scale(DepthUnit unit);

// How the family counts its scales, for the window's label: "in / 100 ft" or "1:N".
std::string_view vertical_scale_family(DepthUnit unit);

}  // namespace strata
