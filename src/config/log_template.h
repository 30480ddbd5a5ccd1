#pragma once
// A log template: the tracks of the companion record's form, where each curve is a list of
// candidate mnemonics (or a curve family) and limits and fill values are named per unit family, so
// that one template draws wells of many vendors and unit systems. Parsed here into typed values
// with the families expanded; template_resolution picks the curves of one well.
//
// A template file is a JSON object with a "tracks" array of one to six tracks:
//   {"curve": CURVES, "scale": "linear"|"log", "type": "auto"|"res"|"gamma",
//    "limits": LIMITS, "color": "#rrggbb", "dash": "solid"|"dashed"|"dotted",
//    "overlays": [{"curve": CURVES, "scale", "limits", "color", "dash"}, ...],
//    "fills": [{"from": SIDE, "to": SIDE, "color": "#rrggbb", "opacity": 0..1}, ...],
//    "width_in": INCHES, "backup": BACKUP, "wrap": true}
// An overlay may have "backup" and "wrap" too; BACKUP is {"scale_factor": NUMBER} or
// {"limits": [left, right]} (companion_off_scale.h).
// CURVES is a mnemonic, a list of mnemonics and {"family": NAME} entries, or {"family": NAME}.
// LIMITS is [left, right] whatever the unit, or {UNIT_FAMILY: [left, right], ...}.
// SIDE is {"curve": CURVES}, {"value": NUMBER} or {"value": {UNIT_FAMILY: NUMBER, ...}}, or
// {"edge": "left"|"right"}. Only "curve" is required; scale and type default to linear and auto.
// A track {"kind": "lithology", ...} is a lithology column in the cutoff form (template_lithology.h).

#include <optional>
#include <string>
#include <vector>

#include "config/companion_json.h"
#include "config/companion_off_scale.h"
#include "config/curve_families.h"
#include "config/plot_request.h"
#include "config/template_lithology.h"

namespace strata {

// The mnemonics a slot may take, first choice first.
struct CurveCandidates {
    std::vector<std::string> mnemonics;
    bool refuse_flags = false;  // a candidate holding only 0 and 1 is passed over
    // The families the slot names, in its order: after every mnemonic, a curve whose description
    // or TLFamily parameter names one of them fills the slot.
    std::vector<std::string> families{};

    bool operator==(const CurveCandidates&) const = default;
};

// Limits for the curves whose unit is one of `units`; no units: whatever the curve's unit.
struct UnitLimits {
    std::vector<std::string> units;
    CurveLimits limits;

    bool operator==(const UnitLimits&) const = default;
};

// A fill value for curves whose unit is one of `units`; no units: whatever the unit.
struct UnitValue {
    std::vector<std::string> units;
    double value = 0.0;

    bool operator==(const UnitValue&) const = default;
};

struct TemplateOverlay {
    CurveCandidates curve;
    std::optional<HorizontalScale> horizontal_scale;
    std::vector<UnitLimits> limits;  // the first whose units hold the curve's unit applies
    std::optional<RgbColor> color;
    std::optional<LineDash> dash;
    OffScaleMembers off_scale;  // backup or wrap, as given
};

struct TemplateFillSide {
    FillSide::Kind kind = FillSide::Kind::Curve;
    CurveCandidates curve;         // with Kind::Curve
    std::vector<UnitValue> value;  // with Kind::Value
};

struct TemplateFill {
    TemplateFillSide from;
    TemplateFillSide to;
    RgbColor color;
    double opacity = 0.4;
    // A pattern key and a colour ramp, as a fill of the companion file takes them.
    std::optional<std::string> pattern = std::nullopt;
    bool pattern_background = true;
    std::optional<FillGradient> gradient = std::nullopt;
};

struct TemplateTrack {
    CurveCandidates curve;
    HorizontalScale horizontal_scale = HorizontalScale::Linear;
    RangePreset preset = RangePreset::Auto;
    std::vector<UnitLimits> limits;
    std::optional<RgbColor> color;
    std::optional<LineDash> dash;
    std::vector<TemplateOverlay> overlays;
    std::vector<TemplateFill> fills;
    std::optional<double> width_in;  // carried to the track request as given
    OffScaleMembers off_scale;       // backup or wrap, as given
    std::optional<TemplateLithology> lithology;  // a lithology column cut from the curve
};

struct LogTemplate {
    std::string name;  // as the user named it, for messages
    std::vector<TemplateTrack> tracks;
    CurveFamilies families{};  // the families it was read with: measurements, units, names
};

// The template of `data`, family names expanded through `families`. Throws UserError opening
// with "Template {name}" and naming the track and member of the first fault (unknown member or
// family, bad colour, dash, scale or type, equal or non-finite limits, limits with a preset, a
// limit not above zero on a log scale, more than three overlays, opacity outside 0..1, a width
// under LEAST_TRACK_WIDTH_IN).
LogTemplate log_template_from_json(const CompanionJson& data, const CurveFamilies& families,
                                   const std::string& name);

}  // namespace strata
