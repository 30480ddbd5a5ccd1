#include "config/template_resolution.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/ascii_case.h"
#include "common/number_format.h"
#include "common/user_error.h"
#include "config/companion_request.h"
#include "config/las_inspection.h"

namespace strata {

namespace {

// The stations of `curve` inside the interval, visited with their value.
template <typename Visit>
void for_each_value_between(const LasDataSet& well, const LasCurve& curve, double depth_start,
                            double depth_end, Visit visit) {
    const double low = std::min(depth_start, depth_end);
    const double high = std::max(depth_start, depth_end);
    const std::vector<double>& index = well.index();
    const std::size_t count = std::min(index.size(), curve.samples.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (index[i] >= low && index[i] <= high && !visit(curve.samples[i])) {
            return;
        }
    }
}

// What resolution needs of the well: its plottable curves and the interval.
struct WellView {
    const LasDataSet& data;
    std::vector<std::string> plottable;
    double depth_start;
    double depth_end;

    // The well's curve named `mnemonic`, exactly as written first, then ASCII letter case aside.
    const LasCurve* plottable_curve(std::string_view mnemonic) const {
        auto found = std::find(plottable.begin(), plottable.end(), mnemonic);
        if (found == plottable.end()) {
            found = std::find_if(plottable.begin(), plottable.end(), [&](const std::string& name) {
                return ascii_equal_ignoring_case(name, mnemonic);
            });
        }
        return found == plottable.end() ? nullptr : data.find(*found);
    }
};

bool is_taken(const LasCurve* curve, const std::vector<const LasCurve*>& taken) {
    return std::find(taken.begin(), taken.end(), curve) != taken.end();
}

// The first candidate the well has with values in the interval (and no flag where refused), and
// not already drawn in the track.
const LasCurve* chosen_curve(const CurveCandidates& candidates, const WellView& well,
                             const std::vector<const LasCurve*>& taken) {
    for (const std::string& mnemonic : candidates.mnemonics) {
        const LasCurve* curve = well.plottable_curve(mnemonic);
        if (curve == nullptr || is_taken(curve, taken) ||
            !holds_values_between(well.data, *curve, well.depth_start, well.depth_end)) {
            continue;
        }
        if (candidates.refuse_flags &&
            is_flag_between(well.data, *curve, well.depth_start, well.depth_end)) {
            continue;
        }
        return curve;
    }
    return nullptr;
}

template <typename Entry>
const Entry* entry_for_unit(const std::vector<Entry>& entries, std::string_view unit) {
    for (const Entry& entry : entries) {
        if (entry.units.empty() || unit_among(unit, entry.units)) {
            return &entry;
        }
    }
    return nullptr;
}

std::optional<CurveLimits> limits_for(const std::vector<UnitLimits>& limits,
                                      const LasCurve& curve) {
    const UnitLimits* entry = entry_for_unit(limits, curve.unit);
    return entry == nullptr ? std::nullopt : std::optional<CurveLimits>(entry->limits);
}

// True when the template gives a curve limits and its unit fits none of them: the curve is then
// drawn on automatic limits, off the scale the template meant.
bool lost_template_limits(const std::vector<UnitLimits>& given,
                          const std::optional<CurveLimits>& placed) {
    return !given.empty() && !placed;
}

// The track's curve a fill side names: the first candidate among the track's curves, exactly as
// written first, then ASCII letter case aside.
const LasCurve* track_curve(const CurveCandidates& candidates,
                            const std::vector<const LasCurve*>& track_curves) {
    for (const std::string& mnemonic : candidates.mnemonics) {
        for (const bool exact : {true, false}) {
            for (const LasCurve* curve : track_curves) {
                if (exact ? curve->mnemonic == mnemonic
                          : ascii_equal_ignoring_case(curve->mnemonic, mnemonic)) {
                    return curve;
                }
            }
        }
    }
    return nullptr;
}

// One side of a fill; a value is placed by the unit of `value_curve` (nothing when it cannot be).
std::optional<FillSide> fill_side(const TemplateFillSide& side, const LasCurve* curve,
                                  const LasCurve& value_curve) {
    FillSide result;
    result.kind = side.kind;
    if (side.kind == FillSide::Kind::Curve) {
        result.curve = curve->mnemonic;
    } else if (side.kind == FillSide::Kind::Value) {
        const UnitValue* entry = entry_for_unit(side.value, value_curve.unit);
        if (entry == nullptr) {
            return std::nullopt;
        }
        result.value = entry->value;
    }
    return result;
}

// The fill on the track's curves, or nothing when a side's curve is not among them or its value
// cannot be placed. A value is read on the scale of the curve at the other side, or of the main
// curve. A fill between two curves is dropped when either lost the limits the template gives it
// (its unit fits none of them): a crossover means something only on the scales the template sets,
// and on automatic ones it would shade where the measurements do not cross.
std::optional<FillRequest> fill_request(const TemplateFill& fill,
                                        const std::vector<const LasCurve*>& track_curves,
                                        const std::vector<const LasCurve*>& unscaled) {
    const LasCurve* from_curve = nullptr;
    const LasCurve* to_curve = nullptr;
    if (fill.from.kind == FillSide::Kind::Curve &&
        (from_curve = track_curve(fill.from.curve, track_curves)) == nullptr) {
        return std::nullopt;
    }
    if (fill.to.kind == FillSide::Kind::Curve &&
        (to_curve = track_curve(fill.to.curve, track_curves)) == nullptr) {
        return std::nullopt;
    }
    if (from_curve != nullptr && to_curve != nullptr &&
        (is_taken(from_curve, unscaled) || is_taken(to_curve, unscaled))) {
        return std::nullopt;
    }
    const LasCurve& main = *track_curves.front();
    const auto from = fill_side(fill.from, from_curve, to_curve != nullptr ? *to_curve : main);
    const auto to = fill_side(fill.to, to_curve, from_curve != nullptr ? *from_curve : main);
    if (!from || !to) {
        return std::nullopt;
    }
    return FillRequest{*from, *to, fill.color, fill.opacity};
}

std::optional<TrackRequest> track_request(const TemplateTrack& track, const WellView& well) {
    const LasCurve* main = chosen_curve(track.curve, well, {});
    if (main == nullptr) {
        return std::nullopt;
    }
    TrackRequest result;
    result.curve = main->mnemonic;
    result.horizontal_scale = track.horizontal_scale;
    result.preset = track.preset;
    result.limits = limits_for(track.limits, *main);
    result.color = track.color;
    result.dash = track.dash;
    std::vector<const LasCurve*> drawn{main};
    // The curves drawn off the template's scales.
    std::vector<const LasCurve*> unscaled;
    if (lost_template_limits(track.limits, result.limits)) {
        unscaled.push_back(main);
    }
    for (const TemplateOverlay& overlay : track.overlays) {
        const LasCurve* curve = chosen_curve(overlay.curve, well, drawn);
        if (curve == nullptr) {
            continue;
        }
        drawn.push_back(curve);
        const std::optional<CurveLimits> limits = limits_for(overlay.limits, *curve);
        if (lost_template_limits(overlay.limits, limits)) {
            unscaled.push_back(curve);
        }
        result.overlays.push_back(OverlayRequest{curve->mnemonic, overlay.horizontal_scale, limits,
                                                 overlay.color, overlay.dash});
    }
    for (const TemplateFill& fill : track.fills) {
        if (auto request = fill_request(fill, drawn, unscaled)) {
            result.fills.push_back(std::move(*request));
        }
    }
    return result;
}

}  // namespace

bool holds_values_between(const LasDataSet& well, const LasCurve& curve, double depth_start,
                          double depth_end) {
    bool found = false;
    for_each_value_between(well, curve, depth_start, depth_end, [&](double value) {
        found = std::isfinite(value);
        return !found;
    });
    return found;
}

bool is_flag_between(const LasDataSet& well, const LasCurve& curve, double depth_start,
                     double depth_end) {
    bool flag = true;
    for_each_value_between(well, curve, depth_start, depth_end, [&](double value) {
        flag = !std::isfinite(value) || value == 0.0 || value == 1.0;
        return flag;
    });
    return flag;
}

std::vector<TrackRequest> resolve_template(const LogTemplate& log_template, const LasDataSet& well,
                                           double depth_start, double depth_end) {
    const WellView view{well, inspect_las(well).curves, depth_start, depth_end};
    std::vector<TrackRequest> tracks;
    for (const TemplateTrack& track : log_template.tracks) {
        if (auto request = track_request(track, view)) {
            tracks.push_back(std::move(*request));
        }
    }
    if (tracks.empty()) {
        throw UserError("Template " + log_template.name +
                        " finds none of its curves with values between " +
                        format_depth(std::min(depth_start, depth_end)) + " and " +
                        format_depth(std::max(depth_start, depth_end)) + " in this well.");
    }
    return tracks;
}

CompanionJson tracks_json(const std::vector<TrackRequest>& tracks) {
    // The companion file's own writer, so that a template's tracks read back as any record's.
    PlotRequest request;
    request.tracks = tracks;
    return request_json(request).at("tracks");
}

}  // namespace strata
