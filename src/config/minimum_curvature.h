#pragma once
// The minimum-curvature method: each pair of survey stations is joined by the circular arc that
// leaves the first in its direction and arrives at the second in its own. Positions are in the
// unit of the measured depths; TVD grows downward, north and east from the first station.

#include <span>
#include <vector>

namespace strata {

// One survey station as measured: depth along the hole, inclination from vertical (0..180) and
// azimuth from north, clockwise (0..360), both in degrees.
struct SurveyStation {
    double md = 0.0;
    double inclination_deg = 0.0;
    double azimuth_deg = 0.0;

    bool operator==(const SurveyStation&) const = default;
};

// A station with its computed position and the dogleg (radians) of the arc arriving at it; the
// first station lies at TVD, north and east 0 with dogleg 0.
struct PathStation {
    SurveyStation measured;
    double tvd = 0.0;
    double north = 0.0;
    double east = 0.0;
    double dogleg_rad = 0.0;
};

// The path through `stations` (MD strictly increasing; not checked here: see deviation_survey.h).
std::vector<PathStation> minimum_curvature_path(std::span<const SurveyStation> stations);

// The point at `md` on the arc from `from` to `to` (from.measured.md <= md <= to.measured.md),
// its direction turned along the arc's plane in proportion to the measured depth.
PathStation point_on_arc(const PathStation& from, const PathStation& to, double md);

// The point `md` (>= from's MD) reached straight on in `from`'s direction.
PathStation point_straight_on(const PathStation& from, double md);

}  // namespace strata
