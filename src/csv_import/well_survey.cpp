#include "csv_import/well_survey.h"

#include "config/survey_curves.h"
#include "csv_import/survey_csv.h"

namespace strata {

DeviationSurvey read_well_survey(const SurveySource& source, const std::filesystem::path& las_path,
                                 const LasDataSet& well, DepthUnit well_unit) {
    if (!source.file.empty()) {
        return read_survey_csv(las_path.parent_path() / source.file, well_unit);
    }
    if (!source.section.empty()) {
        return survey_from_section(well, source.section, well_unit);
    }
    return survey_from_curves(well, {source.inclination_curve, source.azimuth_curve}, well_unit);
}

}  // namespace strata
