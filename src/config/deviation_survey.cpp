#include "config/deviation_survey.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/number_format.h"
#include "common/user_error.h"

namespace strata {

namespace {

constexpr double EXTRAPOLATION_FRACTION = 0.1;
constexpr double LONGEST_EXTRAPOLATION_M = 100.0;
constexpr double METRES_PER_FOOT = 0.3048;
constexpr double LEVEL_DEG = 90.0;
constexpr int BISECTION_STEPS = 80;

std::string row_text(std::span<const std::size_t> row_of, std::size_t i) {
    return "Survey row " + std::to_string(i < row_of.size() ? row_of[i] : i + 1);
}

std::string depth_text(double depth, DepthUnit unit) {
    return format_depth(depth) + " " + std::string(depth_unit_text(unit));
}

double in_unit(double depth, DepthUnit from, DepthUnit to) {
    if (from == to) {
        return depth;
    }
    return from == DepthUnit::Feet ? depth * METRES_PER_FOOT : depth / METRES_PER_FOOT;
}

void check_station(const SurveyStation& s, const std::string& row, const SurveyStation* before) {
    if (!(s.inclination_deg >= 0.0 && s.inclination_deg <= 180.0)) {
        throw UserError(row + ": the inclination " + format_general(s.inclination_deg, 12) +
                        " is outside 0 to 180 degrees.");
    }
    if (!(s.azimuth_deg >= 0.0 && s.azimuth_deg <= 360.0)) {
        throw UserError(row + ": the azimuth " + format_general(s.azimuth_deg, 12) +
                        " is outside 0 to 360 degrees.");
    }
    if (!std::isfinite(s.md)) {
        throw UserError(row + ": the measured depth " + format_depth(s.md) +
                        " is not a finite number.");
    }
    if (s.md < 0.0) {
        throw UserError(row + ": the measured depth " + format_depth(s.md) +
                        " is above the reference point (0).");
    }
    if (before != nullptr && !(s.md > before->md)) {
        throw UserError(row + ": the measured depth " + format_depth(s.md) +
                        " does not increase on the row before (" + format_depth(before->md) + ").");
    }
}

// The index of the station at or above `md` whose arc holds it, starting the search at `hint`.
std::size_t arc_index(const std::vector<PathStation>& stations, double md, std::size_t hint) {
    const std::size_t last = stations.size() - 2;
    hint = std::min(hint, last);
    const auto holds = [&](std::size_t k) {
        return (k == 0 || md >= stations[k].measured.md) &&
               (k == last || md < stations[k + 1].measured.md);
    };
    for (std::size_t k : {hint, hint + 1, hint == 0 ? hint : hint - 1}) {
        if (k <= last && holds(k)) {
            return k;
        }
    }
    const auto above =
        std::upper_bound(stations.begin(), stations.end(), md,
                         [](double value, const PathStation& s) { return value < s.measured.md; });
    const auto k = static_cast<std::size_t>(
        std::max<std::ptrdiff_t>(0, std::distance(stations.begin(), above) - 1));
    return std::min(k, last);
}

PathStation point_in(const DeviationSurvey& survey, double md, std::size_t k) {
    const std::vector<PathStation>& stations = survey.stations;
    if (md >= stations.back().measured.md) {
        return point_straight_on(stations.back(), md);
    }
    if (md <= 0.0) {
        // Above the reference point, back along the first station's direction.
        return point_straight_on(stations.front(), md);
    }
    return point_on_arc(stations[k], stations[k + 1], md);
}

}  // namespace

DeviationSurvey deviation_survey(std::span<const SurveyStation> stations,
                                 std::span<const std::size_t> row_of, DepthUnit survey_unit,
                                 DepthUnit well_unit) {
    if (stations.empty()) {
        throw UserError("The survey holds no station.");
    }
    DeviationSurvey survey;
    survey.unit = well_unit;
    std::vector<SurveyStation> converted;
    converted.reserve(stations.size() + 1);
    for (std::size_t i = 0; i < stations.size(); ++i) {
        check_station(stations[i], row_text(row_of, i), i == 0 ? nullptr : &stations[i - 1]);
        if (i == 0 && stations[i].md > 0.0) {
            converted.push_back({0.0, 0.0, 0.0});
            survey.notes.push_back(
                {"survey", "The survey starts at MD " + depth_text(stations[i].md, survey_unit) +
                               "; the hole is taken as vertical from the reference point to it."});
        }
        SurveyStation station = stations[i];
        station.md = in_unit(station.md, survey_unit, well_unit);
        converted.push_back(station);
    }
    if (converted.size() == 1) {
        // One station at MD 0: the path is that point, carried on straight from it.
        survey.stations = minimum_curvature_path(converted);
        survey.stations.push_back(survey.stations.front());
        return survey;
    }
    survey.stations = minimum_curvature_path(converted);
    return survey;
}

double extrapolation_bound(const DeviationSurvey& survey) {
    const double longest = in_unit(LONGEST_EXTRAPOLATION_M, DepthUnit::Metres, survey.unit);
    return std::min(EXTRAPOLATION_FRACTION * survey.stations.back().measured.md, longest);
}

double deepest_known_md(const DeviationSurvey& survey) {
    return survey.stations.back().measured.md + extrapolation_bound(survey);
}

Notes check_survey_reaches(const DeviationSurvey& survey, double deepest_md) {
    const double last = survey.stations.back().measured.md;
    if (deepest_md <= last) {
        return {};
    }
    const double bound = extrapolation_bound(survey);
    if (deepest_md > last + bound) {
        throw UserError("The survey ends at MD " + depth_text(last, survey.unit) +
                        "; the plotted interval reaches " + depth_text(deepest_md, survey.unit) +
                        ", beyond the " + depth_text(bound, survey.unit) +
                        " it may be carried on straight.");
    }
    return {{"survey", "The survey ends at MD " + depth_text(last, survey.unit) +
                           "; TVD below it is carried on straight from the last station."}};
}

PathStation path_point(const DeviationSurvey& survey, double md) {
    return point_in(survey, md, arc_index(survey.stations, md, 0));
}

double tvd_at(const DeviationSurvey& survey, double md) {
    return path_point(survey, md).tvd;
}

std::vector<double> tvd_at_depths(const DeviationSurvey& survey, std::span<const double> mds) {
    std::vector<double> tvd(mds.size(), std::numeric_limits<double>::quiet_NaN());
    std::size_t hint = 0;
    for (std::size_t i = 0; i < mds.size(); ++i) {
        if (std::isnan(mds[i])) {
            continue;
        }
        hint = arc_index(survey.stations, mds[i], hint);
        tvd[i] = point_in(survey, mds[i], hint).tvd;
    }
    return tvd;
}

std::optional<double> md_at_tvd(const DeviationSurvey& survey, double tvd) {
    const std::vector<PathStation>& stations = survey.stations;
    if (!std::isfinite(tvd) || tvd < 0.0) {
        return std::nullopt;
    }
    for (std::size_t k = 0; k < stations.size(); ++k) {
        if (!(stations[k].measured.inclination_deg < LEVEL_DEG)) {
            return std::nullopt;  // level or upward from here: TVD no longer gives one MD
        }
        const bool last = k + 1 == stations.size();
        const double top = stations[k].measured.md;
        const double bottom = last ? deepest_known_md(survey) : stations[k + 1].measured.md;
        if (tvd > point_in(survey, bottom, k).tvd && !last) {
            continue;
        }
        if (!last && stations[k + 1].measured.inclination_deg > LEVEL_DEG) {
            return std::nullopt;  // the arc turns upward: it passes this TVD twice
        }
        if (tvd > point_in(survey, bottom, k).tvd) {
            return std::nullopt;
        }
        double lo = top;
        double hi = bottom;
        for (int step = 0; step < BISECTION_STEPS && hi - lo > 0.0; ++step) {
            const double mid = (lo + hi) / 2.0;
            (point_in(survey, mid, k).tvd < tvd ? lo : hi) = mid;
        }
        return (lo + hi) / 2.0;
    }
    return std::nullopt;
}

}  // namespace strata
