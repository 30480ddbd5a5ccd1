#pragma once
// Where a well stands at the surface, as its ~Well section (or ~Parameter) states it, and the
// distance between two wells, for spacing columns in proportion to it.

#include <optional>

#include "config/depth_units.h"
#include "las/las_dataset.h"

namespace strata {

// Map coordinates: X (easting) and Y (northing) in metres.
struct MapPosition {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const MapPosition&) const = default;
};

// Latitude and longitude in decimal degrees, north and east positive.
struct GeographicPosition {
    double latitude = 0.0;
    double longitude = 0.0;

    bool operator==(const GeographicPosition&) const = default;
};

struct WellCoordinates {
    std::optional<MapPosition> map;
    std::optional<GeographicPosition> geographic;

    bool operator==(const WellCoordinates&) const = default;
};

// X and Y as numbers in feet or metres (no unit: the well's depth unit), converted to metres;
// LATI and LONG (or LAT and LON) as decimal degrees, an optional hemisphere letter after the
// number (N, S, E, W) giving the sign; degrees with minutes and seconds are not read. Each pair is
// present only when both of its members are.
WellCoordinates well_coordinates(const LasDataSet& well, DepthUnit well_unit);

// Metres between two map positions (straight line), and along the great circle between two
// geographic positions (haversine on a sphere of the Earth's mean radius, 6371008.8 m).
double map_distance(const MapPosition& a, const MapPosition& b);
double great_circle_distance(const GeographicPosition& a, const GeographicPosition& b);

}  // namespace strata
