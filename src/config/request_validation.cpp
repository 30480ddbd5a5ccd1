#include "config/request_validation.h"

#include <cmath>

#include "common/ascii_case.h"
#include "common/number_format.h"
#include "common/user_error.h"
#include "config/vertical_scales.h"

namespace strata {

namespace {

std::string track_label(std::size_t number) {
    return "Track " + std::to_string(number);
}

}  // namespace

void check_depth_interval(double start, double end, const LasInspection& well) {
    if (!std::isfinite(start) || !std::isfinite(end) || !(well.depth_min <= start) ||
        !(start < end) || !(end <= well.depth_max)) {
        throw UserError("Depth interval must be within " + format_depth(well.depth_min) + "\u2013" +
                        format_depth(well.depth_max) + ".");
    }
}

void check_depth_unit(DepthUnit requested, DepthUnit well_unit) {
    if (requested != well_unit) {
        throw UserError("Saved depth units differ from the selected LAS file.");
    }
}

void check_vertical_scale(DepthUnit unit, std::optional<std::int64_t> number) {
    if (!number || find_vertical_scale(unit, *number) == nullptr) {
        throw UserError("Invalid geological vertical scale for depth units " +
                        std::string(depth_unit_text(unit)));
    }
}

void check_track_count(std::optional<std::size_t> count) {
    if (!count || *count == 0 || *count > MAX_TRACKS) {
        throw UserError("Select between one and six tracks.");
    }
}

void check_track_curve(std::size_t number, const std::string& curve,
                       const std::vector<std::string>& curves) {
    for (const std::string& candidate : curves) {
        if (ascii_equal_ignoring_case(candidate, curve)) {
            return;
        }
    }
    throw UserError(track_label(number) + " curve not found in LAS: " + curve);
}

void check_track_preset(std::size_t number, const TrackRequest& track) {
    if (forced_horizontal_scale(track.preset, track.horizontal_scale) == track.horizontal_scale) {
        return;
    }
    throw UserError(track_label(number) + (track.preset == RangePreset::Resistivity
                                               ? ": resistivity requires a logarithmic scale."
                                               : ": gamma requires a linear scale."));
}

void validate_request(const PlotRequest& request, const LasInspection& well) {
    check_depth_interval(request.depth_start, request.depth_end, well);
    check_depth_unit(request.depth_unit, well.depth_unit);
    check_vertical_scale(request.depth_unit, request.vertical_scale);
    check_track_count(request.tracks.size());
    for (std::size_t i = 0; i < request.tracks.size(); ++i) {
        check_track_curve(i + 1, request.tracks[i].curve, well.curves);
        check_track_preset(i + 1, request.tracks[i]);
    }
}

}  // namespace strata
