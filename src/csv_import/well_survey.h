#pragma once
// The deviation survey a record names, read for its well: a CSV file beside the LAS file, two of
// the well's curves, or one of its LAS 3.0 survey data sets.

#include <filesystem>

#include "config/deviation_survey.h"
#include "config/survey_request.h"
#include "las/las_dataset.h"

namespace strata {

// The survey of `source` in `well_unit`; a CSV file is named relative to `las_path`'s folder.
// Throws UserError with the sentences of read_survey_csv, survey_from_curves or
// survey_from_section.
DeviationSurvey read_well_survey(const SurveySource& source, const std::filesystem::path& las_path,
                                 const LasDataSet& well, DepthUnit well_unit);

}  // namespace strata
