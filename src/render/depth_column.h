#pragma once
// The depth labels in a column of their own between the first and the second track
// (TrackColumns::depth_column): every major depth tick's value centred across the column at its
// depth with short marks at both edges, and on a PDF page its title ("Depth ({unit})") just
// above it.

#include "plot/figure.h"
#include "render/log_survey.h"
#include "render/track_columns.h"
#include "render/track_panel.h"
#include "render/vertical_scale.h"

namespace strata {

// Adds the depth column of the panels at `place` (its position is not used) to `figure`, whose
// width is `columns.page_width`; nothing when the columns have no depth column. With `survey` the
// title names the lines under the labels (depth_title of depth_labels.h).
void add_depth_column(plot::Figure& figure, const PanelPlace& place, const TrackColumns& columns,
                      const VerticalScale& vertical_scale, PanelVariant variant,
                      const LogSurvey* survey = nullptr);

}  // namespace strata
