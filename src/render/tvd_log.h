#pragma once
// A prepared log given its deviation survey, and the depths every writer draws it against: the
// well's measured depths, or with the log drawn in TVD the TVD of each station (never resampled),
// its interval from the TVD of its top to the TVD of its bottom, and its tops at their TVD.

#include <span>

#include "config/deviation_survey.h"
#include "config/plot_request.h"
#include "las/las_dataset.h"
#include "render/prepared_log.h"

namespace strata {

// Gives `log` (prepare_log of `request` for `well`) the survey: TVD at every station, the
// survey's notes and its reach over the effective interval (check_survey_reaches, whose UserError
// it throws), TVDSS where ~Well states the reference elevation (else a note when it is asked
// for) and, when the log is drawn in TVD, its interval and tops there, with a note where the
// hole rises (the log folds back). Throws UserError "The plotted interval spans no TVD: the hole
// is horizontal from MD {start} to {end} {unit}." when the drawn interval has no height.
void attach_survey(PreparedLog& log, const LasDataSet& well, const PlotRequest& request,
                   DeviationSurvey survey);

// The depth of each station as the log is drawn: the well's index, or its TVD.
std::span<const double> drawn_depths(const LasDataSet& well, const PreparedLog& log);
// The interval the pages and segments divide: the effective one, or its TVD.
DepthInterval drawn_interval(const PreparedLog& log);
// Whether drawn_depths never falls (the log's depth_ascending in MD).
bool drawn_ascending(const PreparedLog& log);
// The tops at the depth they are drawn at: the request's, or their TVD.
std::span<const FormationTop> drawn_tops(const PlotRequest& request, const PreparedLog& log);

}  // namespace strata
