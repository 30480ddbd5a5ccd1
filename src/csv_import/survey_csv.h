#pragma once
// A deviation survey from a CSV file whose first row names its columns: measured depth
// (MD/DEPT/DEPTH/Measured Depth), inclination (INC/INCL/DEVI/DEV/Inclination) and azimuth
// (AZI/AZIM/HAZI/AZ/Azimuth), letter case, blanks and underscores aside, in any order among other
// columns; cells parted by commas, or by semicolons (numbers may then have a decimal comma) or
// tabs, as the header shows. A unit in brackets after the depth title ("MD (ft)", "MD[m]") is the
// survey's; without one the survey is in the well's unit. Blank rows are skipped.

#include <filesystem>

#include "config/deviation_survey.h"

namespace strata {

// The survey of `path` in `well_unit`. Throws UserError with the CSV reader's sentence, the
// sentences of deviation_survey (naming the file's row), or:
// "The survey CSV separates its columns with '|'; use commas, semicolons or tabs.",
// "The survey CSV has no header row naming its columns.",
// "The survey CSV names no {measured depth|inclination|azimuth} column; expected one titled
// {titles}.", "The survey CSV gives its depths in '{unit}'; expected ft or m.",
// "Survey CSV row {r} has {c} columns; expected {n} (as the header).",
// "Survey CSV row {r}: the {column} '{text}' is not a number.".
DeviationSurvey read_survey_csv(const std::filesystem::path& path, DepthUnit well_unit);

}  // namespace strata
