#include "section/well_coordinates.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "common/ascii_case.h"
#include "section/depth_conversion.h"
#include "section/header_values.h"

namespace strata {

namespace {

constexpr double EARTH_MEAN_RADIUS_METRES = 6371008.8;

// "51.5", "51.5 N", "-0.12", "0.12W": decimal degrees within `limit`, a trailing hemisphere
// letter giving the sign (`negative` names the letter of the negative side).
std::optional<double> degrees(const LasDataSet& well, std::string_view mnemonic,
                              std::string_view alternative, char positive, char negative,
                              double limit) {
    const LasHeaderItem* item = stated_header_item(well, mnemonic);
    if (item == nullptr) {
        item = stated_header_item(well, alternative);
    }
    if (item == nullptr) {
        return std::nullopt;
    }
    std::string_view text = item->value;
    double sign = 1.0;
    if (!text.empty()) {
        const char last = ascii_upper(text.back());
        if (last == positive || last == negative) {
            sign = last == negative ? -1.0 : 1.0;
            text.remove_suffix(1);
        }
    }
    const std::optional<double> number = header_number(text);
    if (!number || !std::isfinite(*number) || std::abs(*number) > limit ||
        (sign < 0.0 && *number < 0.0)) {
        return std::nullopt;
    }
    return sign * *number;
}

double radians(double degrees_value) {
    return degrees_value * std::numbers::pi / 180.0;
}

}  // namespace

WellCoordinates well_coordinates(const LasDataSet& well, DepthUnit well_unit) {
    WellCoordinates result;
    const std::optional<double> x = stated_length(well, "X", well_unit, DepthUnit::Metres);
    const std::optional<double> y = stated_length(well, "Y", well_unit, DepthUnit::Metres);
    if (x && y) {
        result.map = MapPosition{*x, *y};
    }
    const std::optional<double> latitude = degrees(well, "LATI", "LAT", 'N', 'S', 90.0);
    const std::optional<double> longitude = degrees(well, "LONG", "LON", 'E', 'W', 180.0);
    if (latitude && longitude) {
        result.geographic = GeographicPosition{*latitude, *longitude};
    }
    return result;
}

double map_distance(const MapPosition& a, const MapPosition& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

double great_circle_distance(const GeographicPosition& a, const GeographicPosition& b) {
    const double half_latitude = std::sin(radians(b.latitude - a.latitude) / 2.0);
    const double half_longitude = std::sin(radians(b.longitude - a.longitude) / 2.0);
    const double h = half_latitude * half_latitude + std::cos(radians(a.latitude)) *
                                                         std::cos(radians(b.latitude)) *
                                                         half_longitude * half_longitude;
    return 2.0 * EARTH_MEAN_RADIUS_METRES * std::asin(std::sqrt(std::min(1.0, h)));
}

}  // namespace strata
