#pragma once
// A well's deviation survey in the well's depth unit: its stations as computed by minimum
// curvature from the reference point (MD 0, TVD 0 at the ~Well reference), and TVD at any
// measured depth along that path.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/note.h"
#include "config/depth_units.h"
#include "config/minimum_curvature.h"

namespace strata {

struct DeviationSurvey {
    DepthUnit unit = DepthUnit::Feet;   // of every MD, TVD, north and east
    std::vector<PathStation> stations;  // at least two, the first at MD 0
    Notes notes{};                      // what was tolerated or inferred in reading it
};

// The survey of `stations` (in file order; `row_of` gives each one's row or line number for the
// sentences, or nothing), measured in `survey_unit`, converted into `well_unit` (a foot is
// exactly 0.3048 m). A survey starting below MD 0 gets a vertical station at 0, with a note.
// Throws UserError naming the first fault, in this order for each station:
// "Survey row {r}: the inclination {v} is outside 0 to 180 degrees.",
// "Survey row {r}: the azimuth {v} is outside 0 to 360 degrees.",
// "Survey row {r}: the measured depth {v} is not a finite number.",
// "Survey row {r}: the measured depth {v} is above the reference point (0)." and
// "Survey row {r}: the measured depth {v} does not increase on the row before ({w})."
// (an angle that is no finite number is outside its range), and
// "The survey holds no station." when `stations` is empty.
DeviationSurvey deviation_survey(std::span<const SurveyStation> stations,
                                 std::span<const std::size_t> row_of, DepthUnit survey_unit,
                                 DepthUnit well_unit);

// How far past its last station a survey is carried on straight: a tenth of its length, and never
// more than 100 m (328.08 ft). Past it, TVD is not known.
double extrapolation_bound(const DeviationSurvey& survey);

// The measured depth the survey gives TVD down to: the last station plus the bound.
double deepest_known_md(const DeviationSurvey& survey);

// The notes and the check for a plotted interval reaching `deepest_md` (in the survey's unit):
// nothing below the last station; a note when the interval runs on past it within the bound;
// else UserError "The survey ends at MD {last} {unit}; the plotted interval reaches {deepest}
// {unit}, beyond the {bound} {unit} it may be carried on straight."
Notes check_survey_reaches(const DeviationSurvey& survey, double deepest_md);

// The point of the path at `md`: on the arc between the stations around it; above MD 0 and past
// the last station straight on in the nearest station's direction (the caller checks the bound).
PathStation path_point(const DeviationSurvey& survey, double md);
double tvd_at(const DeviationSurvey& survey, double md);

// TVD at each of `mds` at once (NaN stays NaN): in one pass along the path when the depths run
// in order (either direction), else by a search for each; for a log's whole depth index.
std::vector<double> tvd_at_depths(const DeviationSurvey& survey, std::span<const double> mds);

// The measured depth at which the path first reaches `tvd`, where it is found on the stretch from
// MD 0 that goes steadily down (inclinations below 90 degrees, the last arc ending at 90 at
// most); nothing where TVD is not reached there.
std::optional<double> md_at_tvd(const DeviationSurvey& survey, double tvd);

}  // namespace strata
