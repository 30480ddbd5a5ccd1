#include "workflow/plot_survey.h"

#include "common/user_error.h"
#include "config/survey_curves.h"
#include "csv_import/survey_csv.h"
#include "render/tvd_log.h"

namespace strata {

namespace {

DeviationSurvey read_survey(const SurveySource& source, const LasDataSet& well,
                            const std::filesystem::path& las_path, DepthUnit unit) {
    if (!source.file.empty()) {
        return read_survey_csv(las_path.parent_path() / source.file, unit);
    }
    return survey_from_curves(well, {source.inclination_curve, source.azimuth_curve}, unit);
}

}  // namespace

void add_plot_survey(PreparedLog& log, const LasDataSet& well,
                     const std::filesystem::path& las_path, const PlotRequest& request) {
    if (!request.survey) {
        if (request.depth_axis == DepthAxis::Tvd) {
            throw UserError("The log is asked in TVD, but no survey is named.");
        }
        if (request.depth_labels.size() > 1) {
            throw UserError("TVD labels are asked for, but no survey is named.");
        }
        return;
    }
    attach_survey(log, well, request,
                  read_survey(*request.survey, well, las_path, request.depth_unit));
}

}  // namespace strata
