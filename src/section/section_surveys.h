#pragma once
// The deviation surveys of a section's wells: the CSV file the section names for a well, else the
// survey its companion file names (a CSV beside the LAS file, or its inclination and azimuth
// curves); a well with neither hangs by its measured depths.

#include <vector>

#include "common/note.h"
#include "section/section_request.h"
#include "section/section_well.h"

namespace strata {

// Reads the survey of each of `wells` (read in the order of request.wells) and gives it to the
// well (add_well_tvd); returns the surveys' notes. Throws UserError "{file}: {sentence}" with the
// survey's sentence (read_survey_csv, survey_from_curves, check_survey_reaches).
Notes add_section_surveys(std::vector<SectionWell>& wells, const SectionRequest& request);

}  // namespace strata
