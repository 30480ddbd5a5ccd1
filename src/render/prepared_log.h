#pragma once
// One well's log made ready to draw, the same for the PDF and the HTML writer: the vertical scale,
// the interval asked for and the one drawn, the depth direction, the prepared tracks and the sheet
// with the tracks' columns on it. Every
// check a writer relies on is made here, once, before anything is written.

#include <functional>
#include <optional>
#include <vector>

#include "config/plot_request.h"
#include "config/sheet.h"
#include "config/vertical_scales.h"
#include "las/las_dataset.h"
#include "render/log_survey.h"
#include "render/track_columns.h"
#include "render/track_preparation.h"
#include "render/vertical_scale.h"

namespace strata {

struct PreparedLog {
    VerticalScale vertical_scale;
    DepthInterval requested;       // the request's depth_start and depth_end
    DepthInterval effective;       // trimmed to the stations where a track has data
    bool depth_ascending = false;  // is_ascending_index of the well's depth index
    double gap_step = 0.0;         // gap_step of the well's depth index
    std::vector<PreparedTrack> tracks;
    Sheet sheet;           // log_sheet of the request's paper and depth labels
    TrackColumns columns;  // the tracks on the sheet, with the widths they ask for
    std::optional<LogSurvey> survey;  // with a deviation survey only (attach_survey, tvd_log.h)
};

// Told the requested and the effective interval as soon as the trim is known.
using TrimCallback =
    std::function<void(const DepthInterval& requested, const DepthInterval& effective)>;

// Prepares `well` as `request` asks, in this order: the vertical scale of the well's depth unit
// (resolve_vertical_scale, worded for `wording`'s writer), the requested interval
// (check_interval), the tracks' curves (look_up_track_curves), the trim (trim_track_curves, then
// `trimmed`) and the tracks (prepare_tracks), then their columns on the request's sheet. Throws
// the first of their UserErrors.
PreparedLog prepare_log(const LasDataSet& well, const PlotRequest& request,
                        VerticalScaleWording wording = VerticalScaleWording::Pdf,
                        const TrimCallback& trimmed = {});

}  // namespace strata
