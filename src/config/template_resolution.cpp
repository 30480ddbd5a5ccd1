#include "config/template_resolution.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/ascii_case.h"
#include "common/blank_text.h"
#include "common/number_format.h"
#include "common/user_error.h"
#include "config/companion_request.h"
#include "config/las_inspection.h"
#include "config/nice_limits.h"
#include "config/unit_placement.h"

namespace strata {

namespace {

// One curve a track draws, with what its scale is made of.
struct PlacedCurve {
    const LasCurve* curve = nullptr;
    std::string label;  // the slot's name
    HorizontalScale scale = HorizontalScale::Linear;
    std::vector<double> values;  // finite, in the interval
    const UnitFamily* unit = nullptr;
    std::optional<CurveLimits> limits;
    bool may_set_limits = true;  // false for a main curve on a preset
    bool lost_limits = false;    // the template gives limits and none fits its unit
};

// The members of a template curve the track request needs, main or overlay alike.
struct CurveStyle {
    const CurveCandidates* candidates;
    const std::vector<UnitLimits>* limits;
    std::optional<HorizontalScale> scale;
    std::optional<RgbColor> color;
    std::optional<LineDash> dash;
    OffScaleMembers off_scale;
};

template <typename Entry>
const Entry* entry_for_unit(const std::vector<Entry>& entries, const UnitFamily* unit) {
    for (const Entry& entry : entries) {
        if (entry.units.empty() || (unit != nullptr && entry.units == unit->spellings)) {
            return &entry;
        }
    }
    return nullptr;
}

double median_of(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The curve placed on the template's limits for its unit, the notes on its unit added.
PlacedCurve placed_curve(const SlotPick& pick, const std::string& label, HorizontalScale scale,
                         const std::vector<UnitLimits>& given, const SlotWell& well, Notes& notes) {
    PlacedCurve placed;
    placed.curve = pick.curve;
    placed.label = label;
    placed.scale = scale;
    placed.values = values_between(well.data, *pick.curve, well.depth_start, well.depth_end);
    const UnitPlacement unit =
        place_unit(*pick.curve, median_of(placed.values), pick.measurement, well.families);
    placed.unit = unit.unit;
    const UnitLimits* entry = entry_for_unit(given, placed.unit);
    placed.limits = entry == nullptr ? std::nullopt : std::optional<CurveLimits>(entry->limits);
    placed.lost_limits = !given.empty() && !placed.limits;
    if (unit.sentence) {
        notes.push_back({pick.curve->mnemonic, *unit.sentence});
    } else if (placed.lost_limits) {
        notes.push_back(
            {pick.curve->mnemonic, well.families.says_no_unit(pick.curve->unit)
                                       ? "no unit in the file; automatic limits."
                                       : "unit " + std::string(trim_blanks(pick.curve->unit)) +
                                             " is not one the template places; automatic limits."});
    }
    return placed;
}

// What makes two curves of a track one scale: the unit they are read in, else the unit written.
std::string scale_key(const PlacedCurve& placed, const CurveFamilies& families) {
    if (placed.unit != nullptr) {
        return placed.unit->name;
    }
    return families.says_no_unit(placed.curve->unit)
               ? std::string()
               : "written " + ascii_upper(trim_blanks(placed.curve->unit));
}

// Curves of one unit and scale share the limits the template gave one of them; the rest of each
// such group shares nice limits around the extremes of all its curves.
void share_scales(std::vector<PlacedCurve>& curves, const CurveFamilies& families) {
    const auto same_scale = [&](const PlacedCurve& a, const PlacedCurve& b) {
        const std::string key = scale_key(a, families);
        return &a == &b || (!key.empty() && a.scale == b.scale && key == scale_key(b, families));
    };
    for (PlacedCurve& curve : curves) {
        for (const PlacedCurve& other : curves) {
            if (!curve.limits && curve.may_set_limits && other.limits && same_scale(curve, other)) {
                curve.limits = other.limits;
            }
        }
    }
    for (PlacedCurve& curve : curves) {
        if (curve.limits || !curve.may_set_limits) {
            continue;
        }
        std::optional<double> low;
        std::optional<double> high;
        for (const PlacedCurve& other : curves) {
            if (other.limits || !same_scale(curve, other)) {
                continue;
            }
            for (const double value : other.values) {
                if (curve.scale == HorizontalScale::Log && value <= 0.0) {
                    continue;
                }
                low = std::min(low.value_or(value), value);
                high = std::max(high.value_or(value), value);
            }
        }
        if (low) {
            const CurveLimits limits = nice_limits(*low, *high, curve.scale);
            for (PlacedCurve& other : curves) {
                if (!other.limits && other.may_set_limits && same_scale(curve, other)) {
                    other.limits = limits;
                }
            }
        }
    }
}

const PlacedCurve* track_curve(const CurveCandidates& candidates,
                               const std::vector<PlacedCurve>& curves) {
    for (const std::string& mnemonic : candidates.mnemonics) {
        for (const bool exact : {true, false}) {
            for (const PlacedCurve& placed : curves) {
                if (exact ? placed.curve->mnemonic == mnemonic
                          : ascii_equal_ignoring_case(placed.curve->mnemonic, mnemonic)) {
                    return &placed;
                }
            }
        }
    }
    return nullptr;
}

std::string side_label(const TemplateFillSide& side, const CurveFamilies& families) {
    switch (side.kind) {
        case FillSide::Kind::Curve:
            return slot_label(side.curve, families);
        case FillSide::Kind::Value:
            return "a value";
        case FillSide::Kind::LeftEdge:
            return "the left edge";
        case FillSide::Kind::RightEdge:
            return "the right edge";
    }
    return {};
}

// The fill on the track's curves, or why it is left out. A value is read on the scale of the
// curve at the other side, or of the main curve. A fill between two curves is left out when
// either lost the limits the template gives it: a crossover means something only on the scales
// the template sets, and on automatic ones it would shade where the measurements do not cross.
std::optional<FillRequest> fill_request(const TemplateFill& fill,
                                        const std::vector<PlacedCurve>& curves,
                                        const CurveFamilies& families, std::string& why) {
    const PlacedCurve* from_curve = nullptr;
    const PlacedCurve* to_curve = nullptr;
    for (const auto& [side, found] : {std::pair{&fill.from, &from_curve}, {&fill.to, &to_curve}}) {
        if (side->kind == FillSide::Kind::Curve &&
            (*found = track_curve(side->curve, curves)) == nullptr) {
            why = "no " + side_label(*side, families) + " curve in the track";
            return std::nullopt;
        }
    }
    if (from_curve != nullptr && to_curve != nullptr) {
        for (const PlacedCurve* placed : {from_curve, to_curve}) {
            if (placed->lost_limits) {
                why = placed->curve->mnemonic + " is off the template's scale";
                return std::nullopt;
            }
        }
    }
    const auto side_of = [&](const TemplateFillSide& side, const PlacedCurve* curve,
                             const PlacedCurve& value_curve) -> std::optional<FillSide> {
        FillSide result{side.kind, {}, 0.0};
        if (side.kind == FillSide::Kind::Curve) {
            result.curve = curve->curve->mnemonic;
        } else if (side.kind == FillSide::Kind::Value) {
            const UnitValue* entry = entry_for_unit(side.value, value_curve.unit);
            if (entry == nullptr) {
                why = "its value has no place in the unit of " + value_curve.curve->mnemonic;
                return std::nullopt;
            }
            result.value = entry->value;
        }
        return result;
    };
    const PlacedCurve& main = curves.front();
    const auto from = side_of(fill.from, from_curve, to_curve != nullptr ? *to_curve : main);
    if (!from) {
        return std::nullopt;
    }
    const auto to = side_of(fill.to, to_curve, from_curve != nullptr ? *from_curve : main);
    if (!to) {
        return std::nullopt;
    }
    FillRequest request{*from, *to, fill.color, fill.opacity};
    request.pattern = fill.pattern;
    request.pattern_background = fill.pattern_background;
    request.gradient = fill.gradient;
    return request;
}

CurveStyle main_style(const TemplateTrack& track) {
    return {&track.curve, &track.limits, track.horizontal_scale,
            track.color,  track.dash,    track.off_scale};
}

CurveStyle overlay_style(const TemplateOverlay& overlay) {
    return {&overlay.curve, &overlay.limits, overlay.horizontal_scale,
            overlay.color,  overlay.dash,    overlay.off_scale};
}

// "filled by GR; caliper by CALI, bit size by BS."
std::string filled_sentence(const std::vector<PlacedCurve>& curves) {
    std::string sentence = "filled by " + curves.front().curve->mnemonic;
    for (std::size_t i = 1; i < curves.size(); ++i) {
        sentence += (i == 1 ? "; " : ", ") + curves[i].label + " by " + curves[i].curve->mnemonic;
    }
    return sentence + ".";
}

std::optional<TrackRequest> track_request(const TemplateTrack& track, const SlotWell& well,
                                          Notes& notes) {
    if (track.lithology) {
        return lithology_track_request(track, well, notes);
    }
    const CurveFamilies& families = well.families;
    const std::string track_label = slot_label(track.curve, families);
    // The main curve, or the first overlay found when the main one is missing.
    std::optional<SlotPick> main = pick_slot_curve(track.curve, well, {});
    CurveStyle style = main_style(track);
    std::optional<std::size_t> promoted;
    if (!main) {
        const std::string reason = empty_slot_reason(track.curve, well, {});
        for (std::size_t i = 0; i < track.overlays.size() && !main; ++i) {
            if ((main = pick_slot_curve(track.overlays[i].curve, well, {}))) {
                promoted = i;
                style = overlay_style(track.overlays[i]);
            }
        }
        if (!main) {
            notes.push_back({track_label, reason + "; the track is left out."});
            return std::nullopt;
        }
        notes.push_back({track_label, reason + "; " + slot_label(*style.candidates, families) +
                                          " takes its track."});
    }
    const HorizontalScale main_scale = style.scale.value_or(track.horizontal_scale);
    Notes unit_notes;
    std::vector<PlacedCurve> curves{placed_curve(*main, slot_label(*style.candidates, families),
                                                 main_scale, *style.limits, well, unit_notes)};
    curves.front().may_set_limits = track.preset == RangePreset::Auto;
    std::vector<const LasCurve*> taken{main->curve};
    std::vector<CurveStyle> styles{style};
    for (std::size_t i = 0; i < track.overlays.size(); ++i) {
        if (promoted == i) {
            continue;
        }
        const TemplateOverlay& overlay = track.overlays[i];
        const std::string label = slot_label(overlay.curve, families);
        const std::optional<SlotPick> pick = pick_slot_curve(overlay.curve, well, taken);
        if (!pick) {
            notes.push_back({label, empty_slot_reason(overlay.curve, well, taken) + "."});
            continue;
        }
        taken.push_back(pick->curve);
        styles.push_back(overlay_style(overlay));
        // Named by the measurement the curve was picked as (density porosity in a bulk density
        // slot), not only the slot's first.
        curves.push_back(placed_curve(
            *pick, pick->measurement != nullptr ? family_label(*pick->measurement) : label,
            overlay.horizontal_scale.value_or(main_scale), overlay.limits, well, unit_notes));
    }
    notes.push_back({curves.front().label, filled_sentence(curves)});
    notes.insert(notes.end(), unit_notes.begin(), unit_notes.end());
    share_scales(curves, families);

    TrackRequest result;
    result.curve = main->curve->mnemonic;
    result.horizontal_scale = main_scale;
    result.preset = track.preset;
    result.limits = curves.front().limits;
    result.color = style.color;
    result.dash = style.dash;
    // Limits from a curve's own values hold all of it: a backup beyond them would never draw.
    const auto backup_of = [&notes](const PlacedCurve& placed, const OffScaleMembers& off) {
        if (off.backup && placed.lost_limits) {
            notes.push_back({placed.curve->mnemonic,
                             "no backup: its limits come from its own values, which the track "
                             "holds whole."});
            return std::optional<BackupRequest>();
        }
        return off.backup;
    };
    result.backup = backup_of(curves.front(), style.off_scale);
    result.wrap = style.off_scale.wrap;
    for (std::size_t i = 1; i < curves.size(); ++i) {
        result.overlays.push_back(OverlayRequest{
            curves[i].curve->mnemonic, styles[i].scale, curves[i].limits, styles[i].color,
            styles[i].dash, backup_of(curves[i], styles[i].off_scale), styles[i].off_scale.wrap});
    }
    for (const TemplateFill& fill : track.fills) {
        std::string why;
        if (auto request = fill_request(fill, curves, families, why)) {
            result.fills.push_back(std::move(*request));
        } else {
            notes.push_back({curves.front().label,
                             "shading from " + side_label(fill.from, families) + " to " +
                                 side_label(fill.to, families) + " left out: " + why + "."});
        }
    }
    result.width_in = track.width_in;
    return result;
}

}  // namespace

TemplateTracks resolve_template(const LogTemplate& log_template, const LasDataSet& well,
                                double depth_start, double depth_end) {
    const SlotWell view{well, log_template.families, inspect_las(well).curves, depth_start,
                        depth_end};
    TemplateTracks resolved;
    for (const TemplateTrack& track : log_template.tracks) {
        if (auto request = track_request(track, view, resolved.notes)) {
            resolved.tracks.push_back(std::move(*request));
        }
    }
    if (resolved.tracks.empty()) {
        throw UserError("Template " + log_template.name +
                        " finds none of its curves with values between " +
                        format_depth(std::min(depth_start, depth_end)) + " and " +
                        format_depth(std::max(depth_start, depth_end)) + " in this well.");
    }
    return resolved;
}

CompanionJson tracks_json(const std::vector<TrackRequest>& tracks) {
    // The companion file's own writer, so that a template's tracks read back as any record's.
    PlotRequest request;
    request.tracks = tracks;
    return request_json(request).at("tracks");
}

}  // namespace strata
