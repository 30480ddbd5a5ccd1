#include "config/minimum_curvature.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace strata {

namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180.0;
// Below this dogleg the arc is a straight line to within rounding: the ratio factor is 1.
constexpr double STRAIGHT_DOGLEG_RAD = 1e-9;

struct Direction {
    double north = 0.0;
    double east = 0.0;
    double down = 1.0;
};

Direction direction(const SurveyStation& station) {
    const double inc = station.inclination_deg * RADIANS_PER_DEGREE;
    const double azi = station.azimuth_deg * RADIANS_PER_DEGREE;
    return {std::sin(inc) * std::cos(azi), std::sin(inc) * std::sin(azi), std::cos(inc)};
}

// The angle between two unit directions, from the half-chord (exact near 0 and near pi, where
// the arc cosine of the dot product loses its digits).
double angle_between(const Direction& a, const Direction& b) {
    const double dn = a.north - b.north;
    const double de = a.east - b.east;
    const double dd = a.down - b.down;
    const double half_chord = std::sqrt(dn * dn + de * de + dd * dd) / 2.0;
    return 2.0 * std::asin(std::min(1.0, half_chord));
}

// The station at `md` arriving in direction `arrival` from `from` in direction `leaving`.
PathStation advance(const PathStation& from, const Direction& leaving, const Direction& arrival,
                    const SurveyStation& measured) {
    const double dogleg = angle_between(leaving, arrival);
    const double ratio = dogleg < STRAIGHT_DOGLEG_RAD ? 1.0 : 2.0 / dogleg * std::tan(dogleg / 2.0);
    const double half = (measured.md - from.measured.md) / 2.0 * ratio;
    PathStation next;
    next.measured = measured;
    next.north = from.north + half * (leaving.north + arrival.north);
    next.east = from.east + half * (leaving.east + arrival.east);
    next.tvd = from.tvd + half * (leaving.down + arrival.down);
    next.dogleg_rad = dogleg;
    return next;
}

SurveyStation measured_along(const Direction& d, double md) {
    const double inclination = std::atan2(std::hypot(d.north, d.east), d.down);
    double azimuth = std::atan2(d.east, d.north) / RADIANS_PER_DEGREE;
    if (azimuth < 0.0) {
        azimuth += 360.0;
    }
    return {md, inclination / RADIANS_PER_DEGREE, azimuth};
}

}  // namespace

std::vector<PathStation> minimum_curvature_path(std::span<const SurveyStation> stations) {
    std::vector<PathStation> path;
    path.reserve(stations.size());
    for (const SurveyStation& station : stations) {
        if (path.empty()) {
            path.push_back({station, 0.0, 0.0, 0.0, 0.0});
            continue;
        }
        const PathStation& last = path.back();
        path.push_back(advance(last, direction(last.measured), direction(station), station));
    }
    return path;
}

PathStation point_on_arc(const PathStation& from, const PathStation& to, double md) {
    const Direction a = direction(from.measured);
    const Direction b = direction(to.measured);
    const double length = to.measured.md - from.measured.md;
    const double f = length > 0.0 ? std::clamp((md - from.measured.md) / length, 0.0, 1.0) : 0.0;
    const double dogleg = angle_between(a, b);
    // The direction at f turns by f times the dogleg in the arc's plane (spherical interpolation);
    // on a straight stretch it is the common direction.
    Direction d = a;
    if (dogleg >= STRAIGHT_DOGLEG_RAD) {
        const double s = std::sin(dogleg);
        const double wa = std::sin((1.0 - f) * dogleg) / s;
        const double wb = std::sin(f * dogleg) / s;
        d = {wa * a.north + wb * b.north, wa * a.east + wb * b.east, wa * a.down + wb * b.down};
    }
    return advance(from, a, d, measured_along(d, md));
}

PathStation point_straight_on(const PathStation& from, double md) {
    const Direction d = direction(from.measured);
    SurveyStation measured = from.measured;
    measured.md = md;
    return advance(from, d, d, measured);
}

}  // namespace strata
