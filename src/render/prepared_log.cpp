#include "render/prepared_log.h"

#include <string_view>

#include "config/track_layout.h"
#include "render/data_window.h"
#include "render/depth_gaps.h"

namespace strata {

PreparedLog prepare_log(const LasDataSet& well, const PlotRequest& request,
                        VerticalScaleWording wording, const TrimCallback& trimmed) {
    const std::vector<double>& depth = well.index();
    PreparedLog log;
    log.vertical_scale = resolve_vertical_scale(
        request, well.curves.empty() ? std::string_view{} : well.curves.front().unit, wording);
    log.requested = requested_interval(request);
    check_interval(depth, log.requested);
    const std::vector<TrackCurve> curves = look_up_track_curves(well, request);
    log.effective = trim_track_curves(depth, curves, log.requested);
    if (trimmed) {
        trimmed(log.requested, log.effective);
    }
    log.tracks = prepare_tracks(depth, curves, log.effective);
    for (PreparedTrack& track : log.tracks) {
        track.grid = request.grid;
    }
    log.depth_ascending = is_ascending_index(depth);
    log.gap_step = gap_step(depth);
    log.sheet = log_sheet(request.paper, request.depth_track);
    log.columns = track_columns(log.sheet, requested_widths(request.tracks), request.depth_track);
    return log;
}

}  // namespace strata
