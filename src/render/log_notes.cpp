#include <algorithm>
#include <cmath>
#include <string>

#include "common/number_format.h"
#include "render/data_window.h"
#include "render/edge_markers.h"
#include "render/lithology_column.h"
#include "render/log_plot.h"
#include "render/off_scale_lines.h"
#include "render/track_curves.h"

namespace strata {

namespace {

std::string stations_text(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " station" : " stations");
}

// "5 stations lie beyond the track's right edge (200); they are marked there." and the like.
std::string off_track_sentence(const StationsOffTrack& off, const plot::HorizontalMap& map) {
    const std::string left = format_general(map.left, 6);
    const std::string right = format_general(map.right, 6);
    if (off.left > 0 && off.right > 0) {
        return stations_text(off.left + off.right) + " lie beyond the track's edges (" +
               std::to_string(off.left) + " left of " + left + ", " + std::to_string(off.right) +
               " right of " + right + "); they are marked there.";
    }
    const bool on_left = off.left > 0;
    const std::size_t count = on_left ? off.left : off.right;
    return stations_text(count) + (count == 1 ? " lies" : " lie") + " beyond the track's " +
           (on_left ? "left edge (" + left : "right edge (" + right) + "); " +
           (count == 1 ? "it is" : "they are") + " marked there.";
}

void note_off_track(Notes& notes, const std::string& curve, const std::vector<double>& samples,
                    const std::vector<std::size_t>& selection, const plot::HorizontalMap& map,
                    const OffScaleDrawing& drawing) {
    std::vector<double> values;
    values.reserve(selection.size());
    for (const std::size_t i : selection) {
        if (i < samples.size()) {
            values.push_back(samples[i]);
        }
    }
    const StationsOffTrack off = stations_off_track(values, map);
    if (off.left == 0 && off.right == 0) {
        return;
    }
    Note note{curve, off_scale_sentence(off_track_sentence(off, map), drawing)};
    if (std::find(notes.begin(), notes.end(), note) == notes.end()) {
        notes.push_back(std::move(note));
    }
}

void note_gaps(Notes& notes, std::span<const double> depth, const PreparedLog& log) {
    const DepthInterval& effective = log.effective;
    const std::string unit(depth_unit_text(log.vertical_scale.unit));
    const std::optional<DataWindow> window =
        data_window(depth, effective.start, effective.end, log.depth_ascending, log.gap_step);
    if (!window) {
        return;
    }
    for (const std::size_t i : window->gaps) {
        const double a = std::min(depth[i], depth[i + 1]);
        const double b = std::max(depth[i], depth[i + 1]);
        // The window reaches one station beyond the interval at each end.
        if (a < effective.start || b > effective.end) {
            continue;
        }
        notes.push_back({"depth " + format_depth(a) + "\u2013" + format_depth(b) + " " + unit,
                         "no stations over " + format_depth_difference(b, a) + " " + unit +
                             "; curves are not joined across the gap."});
    }
}

}  // namespace

Notes log_notes(const LasDataSet& well, const PlotRequest& request) {
    return log_notes(well, prepare_log(well, request));
}

Notes log_notes(const LasDataSet& well, const PreparedLog& log) {
    const std::vector<double>& depth = well.index();
    const DepthInterval& effective = log.effective;
    std::vector<std::size_t> selection;
    for (std::size_t i = 0; i < depth.size(); ++i) {
        if (std::isfinite(depth[i]) && effective.start <= depth[i] && depth[i] <= effective.end) {
            selection.push_back(i);
        }
    }
    Notes notes;
    for (const PreparedTrack& track : log.tracks) {
        note_unmapped_codes(notes, well, track, selection);
        if (track.request.backup && !has_fixed_limits(track)) {
            notes.push_back({track.request.curve,
                             "its limits come from its own values, so no backup is drawn."});
        }
        note_off_track(notes, track.request.curve, track.samples, selection, main_curve_map(track),
                       main_curve_off_scale(track));
        for (const PreparedOverlay& overlay : track.overlays) {
            note_off_track(notes, overlay.request.curve, overlay.samples, selection,
                           overlay_map(overlay), overlay_off_scale(overlay));
        }
    }
    note_gaps(notes, depth, log);
    if (log.survey) {
        notes.insert(notes.end(), log.survey->notes.begin(), log.survey->notes.end());
    }
    return notes;
}

}  // namespace strata
