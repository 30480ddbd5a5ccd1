#pragma once
// The depths written beside the depth grid's labels with a survey: under each major label of the
// first track, in a second (and third) small line in the same margin, the TVD and TVDSS of that
// grid depth on a log drawn in MD, or its MD and TVDSS on one drawn in TVD; and the depth axis's
// title naming the lines in order ("Depth (ft): MD, TVD"). The same for PDF pages and segments.

#include <optional>
#include <string>
#include <vector>

#include "config/depth_units.h"
#include "plot/figure.h"
#include "render/log_survey.h"
#include "render/track_columns.h"
#include "render/track_panel.h"

namespace strata {

// The lines under each label, in order: with the log in MD its TVD and TVDSS as asked, with the
// log in TVD its MD and TVDSS as asked; TVDSS only where the reference elevation is known.
std::vector<DepthLabel> label_lines(const LogSurvey& survey);

// The depth of `line` at the grid depth `axis_depth` of a log drawn in survey.axis; nothing where
// it is not known (past the survey's reach, or a TVD the hole does not go steadily down to).
std::optional<double> line_depth(const LogSurvey& survey, DepthLabel line, double axis_depth);

// "Depth ({unit})" followed by the label and its lines: "Depth (ft): MD, TVD, TVDSS".
std::string depth_axis_title(const LogSurvey& survey, DepthUnit unit);

// The title over the depth labels: depth_axis_title where the survey adds a line or draws the log
// in TVD, else "Depth ({unit})".
std::string depth_title(const LogSurvey* survey, DepthUnit unit);

// Adds to `figure` the lines of every major grid depth (`major` apart) of place's interval and,
// with `from_above`, of the interval that far above it (a segment shows the part of the lines of
// a label standing above it); and retitles the first axes of `figure` when it has a title. Does
// nothing without `survey` or when it asks for no line.
void add_depth_label_lines(plot::Figure& figure, const LogSurvey* survey, double major,
                           const PanelPlace& place, const TrackColumns& columns,
                           bool from_above = false);

}  // namespace strata
