#pragma once
// The deviation survey of one Plot or preview, read once from where the request names it (a CSV
// file beside the LAS file, the well's inclination and azimuth curves, or one of its LAS 3.0
// survey data sets: read_well_survey) and given to the prepared log; without one the log stays
// as prepared, in MD.

#include <filesystem>

#include "config/plot_request.h"
#include "las/las_dataset.h"
#include "render/prepared_log.h"

namespace strata {

// Reads request.survey (its file relative to `las_path`'s folder) in the well's depth unit and
// attaches it to `log` (attach_survey). Throws UserError with the survey's sentence
// (read_well_survey, attach_survey), or "The log is asked in TVD, but no survey
// is named." and "TVD labels are asked for, but no survey is named." when the request names none.
void add_plot_survey(PreparedLog& log, const LasDataSet& well,
                     const std::filesystem::path& las_path, const PlotRequest& request);

}  // namespace strata
