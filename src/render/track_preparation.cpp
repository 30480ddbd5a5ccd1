#include "render/track_preparation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/ascii_case.h"
#include "common/blank_text.h"
#include "common/user_error.h"
#include "config/range_presets.h"
#include "render/lithology_column.h"
#include "render/pattern_fill.h"

namespace strata {

namespace {

// Both ends count as inside. A NaN or infinite depth never does, so such stations drop out of
// every selection made here.
bool within(double depth, double start, double end) {
    return std::isfinite(depth) && start <= depth && depth <= end;
}

// The samples at the selected stations, NaN past the end of a short curve.
void selected_values(const std::vector<double>& samples, const std::vector<std::size_t>& selection,
                     std::vector<double>& values) {
    values.clear();
    for (const std::size_t i : selection) {
        values.push_back(i < samples.size() ? samples[i]
                                            : std::numeric_limits<double>::quiet_NaN());
    }
}

}  // namespace

bool share_unit_family(std::string_view a, std::string_view b) {
    const std::string_view left = trim_blanks(a);
    return !left.empty() && ascii_equal_ignoring_case(left, trim_blanks(b));
}

bool has_own_limits(const TrackRequest& request) {
    return request.limits && request.preset == RangePreset::Auto;
}

LineDash main_curve_dash(const PreparedTrack& track) {
    return track.request.dash.value_or(LineDash::Solid);
}

LineDash overlay_dash(const PreparedOverlay& overlay) {
    return overlay.request.dash.value_or(LineDash::Solid);
}

bool has_curve_extras(const PreparedTrack& track) {
    const TrackRequest& request = track.request;
    if (request.lithology) {
        return false;
    }
    return has_own_limits(request) || request.color || request.dash || !track.overlays.empty() ||
           !request.fills.empty() || request.backup || request.wrap;
}

bool shows_curve_rows(const PreparedTrack& track) {
    return track.in_row_form || has_curve_extras(track);
}

DepthInterval requested_interval(const PlotRequest& request) {
    return {request.depth_start, request.depth_end};
}

void check_interval(std::span<const double> depth, const DepthInterval& requested) {
    // Written as a negation so that a NaN at either end fails too; start > end would let it
    // through.
    if (!(requested.start < requested.end)) {
        throw UserError("Depth end must be greater than depth start.");
    }
    // Looks at depths only. An interval whose samples are all NaN passes here and is refused by
    // trim_null_edges.
    for (const double d : depth) {
        if (within(d, requested.start, requested.end)) {
            return;
        }
    }
    throw UserError("No LAS samples in selected depth interval.");
}

std::vector<TrackCurve> look_up_track_curves(const LasDataSet& well, const PlotRequest& request) {
    std::vector<TrackCurve> tracks;
    tracks.reserve(request.tracks.size());
    for (const TrackRequest& track : request.tracks) {
        // A lithology column from a table reads no curve.
        const bool table = track.lithology && track.curve.empty();
        TrackCurve& found =
            tracks.emplace_back(TrackCurve{track, table ? nullptr : &well.curve(track.curve), {}});
        for (const OverlayRequest& overlay : track.overlays) {
            found.overlays.push_back(&well.curve(overlay.curve));
        }
    }
    return tracks;
}

DepthInterval trim_track_curves(std::span<const double> depth,
                                const std::vector<TrackCurve>& tracks,
                                const DepthInterval& requested) {
    std::vector<std::span<const double>> curves;
    curves.reserve(tracks.size());
    for (const TrackCurve& track : tracks) {
        if (track.curve != nullptr) {
            curves.emplace_back(track.curve->samples);
        }
    }
    if (!tracks.empty() && curves.empty()) {
        return requested;  // only table columns: no curve to trim by
    }
    const auto [start, end] = trim_null_edges(depth, curves, requested.start, requested.end);
    return {start, end};
}

std::vector<PreparedTrack> prepare_tracks(std::span<const double> depth,
                                          const std::vector<TrackCurve>& tracks,
                                          const DepthInterval& effective) {
    std::vector<std::size_t> selection;
    for (std::size_t i = 0; i < depth.size(); ++i) {
        if (within(depth[i], effective.start, effective.end)) {
            selection.push_back(i);
        }
    }
    std::vector<PreparedTrack> result;
    result.reserve(tracks.size());
    std::vector<double> values;
    const bool any_pattern = std::any_of(tracks.begin(), tracks.end(), [](const TrackCurve& t) {
        return uses_fill_patterns(t.track) || t.track.lithology.has_value();
    });
    const PatternLibrary patterns = any_pattern ? installed_pattern_library() : PatternLibrary{};
    for (std::size_t n = 0; n < tracks.size(); ++n) {
        const TrackCurve& track = tracks[n];
        const TrackRequest& request = track.track;
        if (request.lithology) {
            result.push_back(prepared_lithology_track(depth, track, patterns));
            continue;
        }
        const std::vector<double>& samples = track.curve->samples;
        selected_values(samples, selection, values);
        PreparedTrack info;
        info.request = request;
        info.samples = samples;
        info.horizontal_scale = forced_horizontal_scale(request.preset, request.horizontal_scale);
        if (has_own_limits(request)) {
            info.limits = *request.limits;
        } else {
            info.limits = horizontal_limits(values, request.preset, info.horizontal_scale);
        }
        info.units = track.curve->unit;
        info.fill_patterns = fill_patterns_of(request, patterns);
        for (std::size_t k = 0; k < request.overlays.size() && k < track.overlays.size(); ++k) {
            const OverlayRequest& asked = request.overlays[k];
            PreparedOverlay overlay;
            overlay.request = asked;
            overlay.samples = track.overlays[k]->samples;
            overlay.horizontal_scale = asked.horizontal_scale.value_or(info.horizontal_scale);
            if (asked.limits) {
                overlay.limits = *asked.limits;
            } else if (overlay.horizontal_scale == info.horizontal_scale &&
                       share_unit_family(track.overlays[k]->unit, track.curve->unit)) {
                overlay.limits = info.limits;
            } else {
                selected_values(overlay.samples, selection, values);
                try {
                    overlay.limits =
                        horizontal_limits(values, RangePreset::Auto, overlay.horizontal_scale);
                } catch (const UserError&) {
                    // Automatic limits fail only for want of values; say which curve lacks them.
                    throw UserError("Track " + std::to_string(n + 1) + " overlay " +
                                    std::to_string(k + 1) + " curve " + asked.curve +
                                    " has no valid values in the depth interval.");
                }
            }
            overlay.units = track.overlays[k]->unit;
            info.overlays.push_back(std::move(overlay));
        }
        result.push_back(std::move(info));
    }
    // One header form across a log: a plain track beside one with rows shows a row too.
    if (std::any_of(result.begin(), result.end(), has_curve_extras)) {
        for (PreparedTrack& info : result) {
            info.in_row_form = true;
        }
    }
    return result;
}

std::pair<double, double> trim_null_edges(
    std::span<const double> depth, const std::vector<std::span<const double>>& selected_curves,
    double requested_start, double requested_end) {
    // Starting from the infinities lets the first usable depth replace both. Taking least and
    // greatest, instead of first and last, means the depths need not be sorted.
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -std::numeric_limits<double>::infinity();
    bool found = false;
    for (std::size_t i = 0; i < depth.size(); ++i) {
        const double d = depth[i];
        if (!within(d, requested_start, requested_end)) {
            continue;
        }
        bool usable = false;
        for (const std::span<const double>& curve : selected_curves) {
            // One finite sample in one curve is enough. With depths 100 to 103, one curve valid
            // only at 101 and another only at 103, the result is 101 to 103, and the gap at 102
            // stays inside. The size test covers curves shorter than the depth column.
            if (i < curve.size() && std::isfinite(curve[i])) {
                usable = true;
                break;
            }
        }
        if (usable) {
            found = true;
            lowest = std::min(lowest, d);
            highest = std::max(highest, d);
        }
    }
    if (!found) {
        throw UserError(
            "No valid measurements in the requested depth interval for the selected curves.");
    }
    // Also met when several usable stations share one depth, since the interval would still have
    // no height.
    if (lowest == highest) {
        throw UserError(
            "Only one depth station has valid data; a depth interval is required to plot.");
    }
    return {lowest, highest};
}

CurveLimits horizontal_limits(std::span<const double> values, RangePreset preset,
                              HorizontalScale horizontal_scale) {
    const bool log = horizontal_scale == HorizontalScale::Log;
    double lower = 0.0;
    double upper = 0.0;
    if (const std::optional<CurveLimits> fixed = preset_limits(preset)) {
        lower = fixed->left;
        upper = fixed->right;
    } else {
        bool any = false;
        lower = std::numeric_limits<double>::infinity();
        upper = -std::numeric_limits<double>::infinity();
        for (const double v : values) {
            if (!std::isfinite(v) || (log && !(v > 0.0))) {
                continue;
            }
            any = true;
            lower = std::min(lower, v);
            upper = std::max(upper, v);
        }
        if (!any) {
            throw UserError("Selected curve has no valid values in the depth interval.");
        }
        // Extremes beyond a quarter of the largest double are pulled in to it, so that the span
        // between the limits (widened or not) stays a number; such values are drawn off the
        // track and marked at its edge. On a log scale two extremes of one logarithm are one
        // value to the track.
        constexpr double FARTHEST_LIMIT = std::numeric_limits<double>::max() / 4;
        lower = std::clamp(lower, -FARTHEST_LIMIT, FARTHEST_LIMIT);
        upper = std::clamp(upper, -FARTHEST_LIMIT, FARTHEST_LIMIT);
        if (lower == upper || (log && std::log10(lower) == std::log10(upper))) {
            upper = lower;
            double pad = std::abs(lower) * 0.05;
            if (pad == 0.0) {
                pad = 1.0;
            }
            lower -= pad;
            upper += pad;
        }
    }
    if (log && lower <= 0.0) {
        throw UserError("Logarithmic horizontal scale requires a positive lower limit.");
    }
    return {lower, upper};
}

}  // namespace strata
