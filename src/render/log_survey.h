#pragma once
// A log's deviation survey as the writers use it: TVD at every station, the depth the log is
// drawn in and, for a log drawn in TVD, its interval and tops at their TVD.

#include <optional>
#include <vector>

#include "common/note.h"
#include "config/deviation_survey.h"
#include "config/plot_request.h"
#include "config/survey_request.h"
#include "render/track_preparation.h"

namespace strata {

struct LogSurvey {
    DeviationSurvey survey;
    // Drawn in TVD only (else empty): TVD at each station of the well's index, stations outside
    // the effective interval put past the drawn interval's ends (tvd_log.cpp) so no page shows them.
    std::vector<double> station_tvd;
    std::optional<double> reference_elevation;  // above sea level, well's unit; none: no TVDSS
    std::vector<DepthLabel> labels;             // the request's depth labels
    DepthAxis axis = DepthAxis::Md;
    // With DepthAxis::Tvd: the interval drawn (TVD of the effective interval's ends and of the
    // stations between), the tops inside the effective interval at their TVD, and whether the
    // stations' TVD never rises (the data windows are then found by binary search).
    DepthInterval drawn{};
    std::vector<FormationTop> tops{};
    bool tvd_ascending = false;
    Notes notes{};  // the survey's own, its reach past the last station, a fold, no TVDSS
};

}  // namespace strata
