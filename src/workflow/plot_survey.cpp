#include "workflow/plot_survey.h"

#include "common/user_error.h"
#include "render/tvd_log.h"
#include "csv_import/well_survey.h"

namespace strata {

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
                  read_well_survey(*request.survey, las_path, well, request.depth_unit));
}

}  // namespace strata
