#include "config/request_validation.h"

#include <algorithm>
#include <cmath>

#include "common/ascii_case.h"
#include "common/number_format.h"
#include "common/user_error.h"
#include "config/lithology_validation.h"
#include "config/sheet.h"
#include "config/track_layout.h"
#include "config/vertical_scales.h"

namespace strata {

namespace {

std::string track_label(std::size_t number) {
    return "Track " + std::to_string(number);
}

std::string overlay_label(std::size_t number, std::size_t index) {
    return track_label(number) + " overlay " + std::to_string(index);
}

std::string fill_label(std::size_t number, std::size_t index) {
    return track_label(number) + " fill " + std::to_string(index);
}

// A linear search that ignores ASCII letter case, so "gr" finds "GR"; with an empty list no curve
// is known.
bool is_known_curve(const std::string& curve, const std::vector<std::string>& curves) {
    for (const std::string& candidate : curves) {
        if (ascii_equal_ignoring_case(candidate, curve)) {
            return true;
        }
    }
    return false;
}

// The checks every set of limits shares; `subject` names whose limits they are.
void check_finite_and_different(const std::string& subject, const CurveLimits& limits) {
    // Finiteness is tested first because NaN compares unequal even to itself and would slip past
    // the equality test. Left greater than right is allowed, since that draws a reversed scale.
    if (!std::isfinite(limits.left) || !std::isfinite(limits.right) ||
        limits.left == limits.right) {
        throw UserError(subject + " limits must be two different finite numbers.");
    }
}

void check_positive_on_log(const std::string& subject, const CurveLimits& limits,
                           HorizontalScale scale) {
    // A logarithm has no value at zero or below, so 0 to 100 fails while 0.2 to 2000 passes.
    // Infinity would pass here, so callers run check_finite_and_different first.
    if (scale == HorizontalScale::Log && !(limits.left > 0.0 && limits.right > 0.0)) {
        throw UserError(subject + " limits must be above zero on a log scale.");
    }
}

// Two different numbers are not yet a scale: their difference must be a number, and their
// places on the track's scale must be told apart (1e15 and 1e15 + 1 have one logarithm). A part
// in a billion is far finer than any log is read, and far coarser than rounding.
void check_drawable_span(const std::string& subject, const CurveLimits& limits,
                         HorizontalScale scale) {
    constexpr double LEAST_RELATIVE_SPAN = 1e-9;
    const bool log = scale == HorizontalScale::Log;
    const double left = log ? std::log10(limits.left) : limits.left;
    const double right = log ? std::log10(limits.right) : limits.right;
    const double span = std::abs(right - left);
    const double size = log ? 1.0 : std::max(std::abs(left), std::abs(right));
    if (!std::isfinite(span) || span <= LEAST_RELATIVE_SPAN * size) {
        throw UserError(subject + " limits are too close together or too far apart to draw.");
    }
}

}  // namespace

void check_depth_interval(double start, double end, const LasInspection& well) {
    // The comparisons are written as negated requirements so that a NaN bound in the well fails
    // too. For a well from 100 to 500, the interval 100 to 500 passes, 300 to 300 fails for being
    // empty and 90 to 200 fails for starting above the well.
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
    // The empty case must be tested first, as the lookup dereferences the number. The lookup
    // depends on the unit, so a number is judged only within its own unit's family.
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
    if (!is_known_curve(curve, curves)) {
        throw UserError(track_label(number) + " curve not found in LAS: " + curve);
    }
}

void check_track_preset(std::size_t number, const TrackRequest& track) {
    // Asks what scale the preset would force and accepts the track if that changes nothing. Auto
    // always passes, so only the resistivity and gamma presets reach the throw, and the two-way
    // choice of message covers both. A gamma track on a log scale, for example, would be forced to
    // linear, differs and is refused.
    if (forced_horizontal_scale(track.preset, track.horizontal_scale) == track.horizontal_scale) {
        return;
    }
    throw UserError(track_label(number) + (track.preset == RangePreset::Resistivity
                                               ? ": resistivity requires a logarithmic scale."
                                               : ": gamma requires a linear scale."));
}

void check_track_limits(std::size_t number, const TrackRequest& track) {
    if (!track.limits) {
        return;
    }
    const std::string label = track_label(number);
    check_finite_and_different(label, *track.limits);
    if (track.preset != RangePreset::Auto) {
        throw UserError(label + " limits are allowed only with type auto.");
    }
    check_positive_on_log(label, *track.limits, track.horizontal_scale);
    check_drawable_span(label, *track.limits, track.horizontal_scale);
}

void check_overlay_count(std::size_t number, std::size_t count) {
    if (count > MAX_OVERLAYS) {
        throw UserError(track_label(number) + " has more than three overlays.");
    }
}

void check_overlay_curve(std::size_t number, std::size_t index, const std::string& curve,
                         const std::vector<std::string>& curves) {
    if (!is_known_curve(curve, curves)) {
        throw UserError(overlay_label(number, index) + " curve not found in LAS: " + curve);
    }
}

void check_overlay_limits(std::size_t number, std::size_t index, const OverlayRequest& overlay,
                          HorizontalScale track_scale) {
    if (!overlay.limits) {
        return;
    }
    const std::string label = overlay_label(number, index);
    check_finite_and_different(label, *overlay.limits);
    const HorizontalScale scale = overlay.horizontal_scale.value_or(track_scale);
    check_positive_on_log(label, *overlay.limits, scale);
    check_drawable_span(label, *overlay.limits, scale);
}

void check_fill_side(std::size_t number, std::size_t index, std::string_view end,
                     const FillSide& side, const TrackRequest& track) {
    const std::string label = fill_label(number, index) + " " + std::string(end);
    if (side.kind == FillSide::Kind::Curve) {
        // The side is compared with the names in the request, not with the well's curves, so a
        // curve that exists in the well but is not drawn in this track is refused.
        bool in_track = ascii_equal_ignoring_case(side.curve, track.curve);
        for (const OverlayRequest& overlay : track.overlays) {
            in_track = in_track || ascii_equal_ignoring_case(side.curve, overlay.curve);
        }
        if (!in_track) {
            throw UserError(label + " curve not in the track: " + side.curve);
        }
    } else if (side.kind == FillSide::Kind::Value && !std::isfinite(side.value)) {
        // Edge sides match neither branch and pass unchecked, since they carry no curve or value
        // to test.
        throw UserError(label + " value must be a finite number.");
    }
}

namespace {

// The horizontal scale of the track's curve `name` (main curve first, then overlays).
HorizontalScale scale_of_curve(const TrackRequest& track, const std::string& name) {
    const HorizontalScale main_scale =
        forced_horizontal_scale(track.preset, track.horizontal_scale);
    if (ascii_equal_ignoring_case(name, track.curve)) {
        return main_scale;
    }
    for (const OverlayRequest& overlay : track.overlays) {
        if (ascii_equal_ignoring_case(name, overlay.curve)) {
            return overlay.horizontal_scale.value_or(track.horizontal_scale);
        }
    }
    return main_scale;
}

void check_value_on_scale(std::size_t number, std::size_t index, std::string_view end,
                          const FillSide& side, const FillSide& other, const TrackRequest& track) {
    if (side.kind != FillSide::Kind::Value) {
        return;
    }
    const HorizontalScale scale =
        other.kind == FillSide::Kind::Curve
            ? scale_of_curve(track, other.curve)
            : forced_horizontal_scale(track.preset, track.horizontal_scale);
    // A value at or below zero has no place on a logarithmic scale: the shading would vanish.
    if (scale == HorizontalScale::Log && !(side.value > 0.0)) {
        throw UserError(fill_label(number, index) + " " + std::string(end) +
                        " value must be above zero on a log scale.");
    }
}

}  // namespace

void check_fill_values_on_scale(std::size_t number, std::size_t index, const FillRequest& fill,
                                const TrackRequest& track) {
    check_value_on_scale(number, index, "from", fill.from, fill.to, track);
    check_value_on_scale(number, index, "to", fill.to, fill.from, track);
}

void check_fill_opacity(std::size_t number, std::size_t index, double opacity) {
    // Both ends are allowed. The negated form also catches NaN, which would pass a test for "below
    // 0 or above 1".
    if (!(opacity >= 0.0 && opacity <= 1.0)) {
        throw UserError(fill_label(number, index) + " opacity must be a number from 0 to 1.");
    }
}

void check_formation_top_name(std::size_t index, const std::string& name) {
    // The search finds nothing both for an empty name and for one made only of these blanks, so
    // one test covers both cases.
    if (name.find_first_not_of(" \t\r\n\f\v") == std::string::npos) {
        throw UserError("Top " + std::to_string(index) + " name must be non-empty text.");
    }
}

void check_formation_top_depth(std::size_t index, double depth) {
    if (!std::isfinite(depth)) {
        throw UserError("Top " + std::to_string(index) + " depth must be a finite number.");
    }
}

void check_track_width(std::size_t number, double width_in) {
    if (!std::isfinite(width_in) || !(width_in >= LEAST_TRACK_WIDTH_IN)) {
        throw UserError(track_label(number) + " width must be a number of inches, at least 0.5.");
    }
}

void check_paper(const Paper& paper) {
    if (paper.size == PaperSize::Roll && !(paper.roll_width_in >= LEAST_ROLL_WIDTH_IN &&
                                           paper.roll_width_in <= WIDEST_ROLL_WIDTH_IN)) {
        throw UserError("Paper roll width must be a number of inches from 8.5 to 44.");
    }
}

void check_track_widths_fit(const std::vector<TrackRequest>& tracks, const Paper& paper,
                            DepthTrack depth_track) {
    const Sheet sheet = log_sheet(paper, depth_track);
    const std::optional<ColumnOverflow> beyond =
        first_track_beyond_column(sheet, requested_widths(tracks), depth_track);
    if (!beyond) {
        return;
    }
    throw UserError(track_label(beyond->track + 1) + " does not fit the " +
                    format_general(sheet.column_width_in, 4) + " in log column of " +
                    paper_name(paper) + " paper: the tracks up to it need " +
                    format_general(beyond->reach_in, 4) + " in with their gaps.");
}

void validate_request(const PlotRequest& request, const LasInspection& well) {
    check_depth_interval(request.depth_start, request.depth_end, well);
    check_depth_unit(request.depth_unit, well.depth_unit);
    check_vertical_scale(request.depth_unit, request.vertical_scale);
    check_track_count(request.tracks.size());
    for (std::size_t i = 0; i < request.tracks.size(); ++i) {
        const std::size_t number = i + 1;
        const TrackRequest& track = request.tracks[i];
        if (track.lithology) {
            check_lithology_track(number, track, well.curves);
        } else {
            check_track_curve(number, track.curve, well.curves);
        }
        check_track_preset(number, track);
        check_track_limits(number, track);
        check_overlay_count(number, track.overlays.size());
        for (std::size_t k = 0; k < track.overlays.size(); ++k) {
            check_overlay_curve(number, k + 1, track.overlays[k].curve, well.curves);
            check_overlay_limits(number, k + 1, track.overlays[k], track.horizontal_scale);
        }
        for (std::size_t k = 0; k < track.fills.size(); ++k) {
            check_fill_side(number, k + 1, "from", track.fills[k].from, track);
            check_fill_side(number, k + 1, "to", track.fills[k].to, track);
            check_fill_values_on_scale(number, k + 1, track.fills[k], track);
            check_fill_opacity(number, k + 1, track.fills[k].opacity);
        }
        if (track.width_in) {
            check_track_width(number, *track.width_in);
        }
    }
    for (std::size_t k = 0; k < request.tops.size(); ++k) {
        check_formation_top_name(k + 1, request.tops[k].name);
        check_formation_top_depth(k + 1, request.tops[k].depth);
    }
    check_paper(request.paper);
    check_track_widths_fit(request.tracks, request.paper, request.depth_track);
}

}  // namespace strata
