#include "config/log_template.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "common/ascii_case.h"
#include "common/user_error.h"
#include "config/companion_fill.h"
#include "config/track_layout.h"

namespace strata {

namespace {

// Where a fault lies, for its sentence: "Template triple-combo track 2 overlay 1".
struct Place {
    std::string text;

    // The rest is glued on directly, so callers start it with a space or a colon. Being noreturn,
    // it lets the code after a failed check rely on the value being there.
    [[noreturn]] void fail(const std::string& rest) const { throw UserError(text + rest); }
    // Gives a new Place and leaves this one as it was, so a track's Place can be extended for one
    // overlay after another.
    Place operator/(const std::string& part) const { return {text + " " + part}; }
};

// Expects an object; callers make sure of that first. A misspelt member is thus reported instead
// of being silently without effect.
void check_members(const CompanionJson& object, std::initializer_list<std::string_view> known,
                   const Place& place) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            place.fail(": unknown member " + key + ".");
        }
    }
}

// Lets a mnemonic written out in a template carry the same flag rule as the family it belongs to,
// even though the template does not name that family.
bool in_flag_refusing_family(std::string_view mnemonic, const CurveFamilies& families) {
    for (const MnemonicFamily& family : families.mnemonic_families) {
        if (!family.refuse_flags) {
            continue;
        }
        for (const std::string& member : family.mnemonics) {
            if (ascii_equal_ignoring_case(member, mnemonic)) {
                return true;
            }
        }
    }
    return false;
}

void add_candidate(const CompanionJson& entry, const CurveFamilies& families, const Place& place,
                   CurveCandidates& candidates) {
    if (entry.is_string() && !entry.get_ref<const std::string&>().empty()) {
        const auto& mnemonic = entry.get_ref<const std::string&>();
        candidates.mnemonics.push_back(mnemonic);
        candidates.refuse_flags =
            candidates.refuse_flags || in_flag_refusing_family(mnemonic, families);
        return;
    }
    const auto family_name = entry.is_object() ? entry.find("family") : entry.end();
    if (!entry.is_object() || entry.size() != 1 || family_name == entry.end() ||
        !family_name->is_string()) {
        place.fail(" curve must be a mnemonic, a list of mnemonics or {\"family\": NAME}.");
    }
    const MnemonicFamily* family = families.mnemonic_family(family_name->get<std::string>());
    if (family == nullptr) {
        place.fail(": there is no curve family named " + family_name->get<std::string>() + ".");
    }
    candidates.mnemonics.insert(candidates.mnemonics.end(), family->mnemonics.begin(),
                                family->mnemonics.end());
    candidates.families.push_back(family->name);
    candidates.refuse_flags = candidates.refuse_flags || family->refuse_flags;
}

CurveCandidates curve_candidates(const CompanionJson& value, const CurveFamilies& families,
                                 const Place& place) {
    CurveCandidates candidates;
    if (value.is_array()) {
        if (value.empty()) {
            place.fail(" curve must name at least one mnemonic.");
        }
        for (const CompanionJson& entry : value) {
            add_candidate(entry, families, place, candidates);
        }
    } else {
        add_candidate(value, families, place, candidates);
    }
    return candidates;
}

// No value means that the member is absent, which leaves the default to the caller; a member that
// is present but unreadable throws. The color and dash readers below work the same way.
std::optional<HorizontalScale> scale_member(const CompanionJson& object, const Place& place) {
    const auto member = object.find("scale");
    if (member == object.end()) {
        return std::nullopt;
    }
    const auto scale =
        member->is_string() ? parse_horizontal_scale(member->get<std::string>()) : std::nullopt;
    if (!scale) {
        place.fail(" scale must be \"linear\" or \"log\".");
    }
    return scale;
}

std::optional<RgbColor> color_member(const CompanionJson& object, const Place& place) {
    const auto member = object.find("color");
    if (member == object.end()) {
        return std::nullopt;
    }
    const auto color =
        member->is_string() ? parse_rgb_color(member->get<std::string>()) : std::nullopt;
    if (!color) {
        place.fail(" color must be \"#rrggbb\".");
    }
    return color;
}

std::optional<LineDash> dash_member(const CompanionJson& object, const Place& place) {
    const auto member = object.find("dash");
    if (member == object.end()) {
        return std::nullopt;
    }
    const auto dash =
        member->is_string() ? parse_line_dash(member->get<std::string>()) : std::nullopt;
    if (!dash) {
        place.fail(" dash must be \"solid\", \"dashed\" or \"dotted\".");
    }
    return dash;
}

// Left may be greater than right, which gives a reversed axis: [0.45, -0.15] passes on a linear
// scale. Equal ends are refused, as they span no range.
CurveLimits limit_pair(const CompanionJson& value, HorizontalScale scale, const Place& place) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        place.fail(" must be [left, right].");
    }
    const CurveLimits limits{value[0].get<double>(), value[1].get<double>()};
    if (!std::isfinite(limits.left) || !std::isfinite(limits.right) ||
        limits.left == limits.right) {
        place.fail(" must be two different finite numbers.");
    }
    // A logarithm needs positive numbers, so both ends are tested: [0, 100] fails and [0.2, 2000]
    // passes.
    if (scale == HorizontalScale::Log && (limits.left <= 0.0 || limits.right <= 0.0)) {
        place.fail(" must be above zero on a log scale.");
    }
    return limits;
}

// Turns the null of an unknown name into a fault, so callers can use the reference directly.
const UnitFamily& unit_family(const std::string& name, const CurveFamilies& families,
                              const Place& place) {
    const UnitFamily* family = families.unit_family(name);
    if (family == nullptr) {
        place.fail(": there is no unit family named " + name + ".");
    }
    return *family;
}

// A plain pair gives one entry without spellings; an object gives one entry per named unit family,
// in file order. The scale must be the settled one, since limit_pair applies the log rule with it.
std::vector<UnitLimits> limits_member(const CompanionJson& object, HorizontalScale scale,
                                      const CurveFamilies& families, const Place& place) {
    const auto member = object.find("limits");
    if (member == object.end()) {
        return {};
    }
    const Place at = place / "limits";
    if (!member->is_object()) {
        return {UnitLimits{{}, limit_pair(*member, scale, at)}};
    }
    std::vector<UnitLimits> limits;
    for (const auto& [name, pair] : member->items()) {
        // The family name joins the position, so a bad pair reads like "Template T track 1 limits
        // for NAME must be [left, right]."
        limits.push_back({unit_family(name, families, at).spellings,
                          limit_pair(pair, scale, at / ("for " + name))});
    }
    return limits;
}

// Takes the same two forms as limits_member, a plain number or an object keyed by unit family, but
// with single values.
std::vector<UnitValue> fill_values(const CompanionJson& value, const CurveFamilies& families,
                                   const Place& place) {
    const Place at = place / "value";
    const auto number = [](const CompanionJson& v, const Place& of) {
        if (!v.is_number() || !std::isfinite(v.get<double>())) {
            of.fail(" must be a finite number.");
        }
        return v.get<double>();
    };
    if (!value.is_object()) {
        return {UnitValue{{}, number(value, at)}};
    }
    std::vector<UnitValue> values;
    for (const auto& [name, v] : value.items()) {
        values.push_back(
            {unit_family(name, families, at).spellings, number(v, at / ("for " + name))});
    }
    return values;
}

TemplateFillSide fill_side(const CompanionJson& object, const char* key,
                           const CurveFamilies& families, const Place& fill) {
    const Place place = fill / key;
    const auto member = object.find(key);
    // Exactly one member is required, so the first one read below is the only one and a side
    // cannot be both a curve and a value.
    if (member == object.end() || !member->is_object() || member->size() != 1) {
        place.fail(" must be {\"curve\": ...}, {\"value\": ...} or {\"edge\": ...}.");
    }
    TemplateFillSide side;
    const std::string& kind = member->begin().key();
    const CompanionJson& value = member->begin().value();
    if (kind == "curve") {
        side.kind = FillSide::Kind::Curve;
        side.curve = curve_candidates(value, families, place);
    } else if (kind == "value") {
        side.kind = FillSide::Kind::Value;
        side.value = fill_values(value, families, place);
    } else if (kind == "edge" && value == "left") {
        side.kind = FillSide::Kind::LeftEdge;
    } else if (kind == "edge" && value == "right") {
        side.kind = FillSide::Kind::RightEdge;
    } else {
        // Catches an unknown kind as well as an edge other than "left" or "right", including one
        // that is not text.
        place.fail(" must be {\"curve\": ...}, {\"value\": ...} or {\"edge\": ...}.");
    }
    return side;
}

TemplateFill template_fill(const CompanionJson& object, const CurveFamilies& families,
                           const Place& place) {
    if (!object.is_object()) {
        place.fail(" must be a JSON object.");
    }
    check_members(object,
                  {"from", "to", "color", "opacity", "pattern", "pattern_background", "gradient"},
                  place);
    TemplateFill fill;
    fill.from = fill_side(object, "from", families, place);
    fill.to = fill_side(object, "to", families, place);
    const auto color = color_member(object, place);
    if (!color) {
        place.fail(" color is missing.");
    }
    fill.color = *color;
    const auto opacity = object.find("opacity");
    if (opacity != object.end()) {
        if (!opacity->is_number() || !(opacity->get<double>() >= 0.0) ||
            !(opacity->get<double>() <= 1.0)) {
            place.fail(" opacity must be a number from 0 to 1.");
        }
        fill.opacity = opacity->get<double>();
    }
    FillRequest extras;
    read_fill_extras(
        object, place.text,
        object.contains("pattern") ? installed_pattern_library() : PatternLibrary{}, extras);
    fill.pattern = extras.pattern;
    fill.pattern_background = extras.pattern_background;
    fill.gradient = extras.gradient;
    return fill;
}

// Also serves as the object check for tracks and overlays, which is why both call it before
// check_members.
const CompanionJson& curve_member(const CompanionJson& object, const Place& place) {
    if (!object.is_object()) {
        place.fail(" must be a JSON object.");
    }
    const auto curve = object.find("curve");
    if (curve == object.end()) {
        place.fail(" member curve is missing.");
    }
    return *curve;
}

TemplateOverlay template_overlay(const CompanionJson& object, HorizontalScale track_scale,
                                 const CurveFamilies& families, const Place& place) {
    TemplateOverlay overlay;
    overlay.curve = curve_candidates(curve_member(object, place), families, place);
    check_members(object, {"curve", "scale", "limits", "color", "dash", "backup", "wrap"}, place);
    overlay.horizontal_scale = scale_member(object, place);
    overlay.limits =
        limits_member(object, overlay.horizontal_scale.value_or(track_scale), families, place);
    overlay.color = color_member(object, place);
    overlay.dash = dash_member(object, place);
    overlay.off_scale =
        off_scale_members(object, place.text, overlay.horizontal_scale.value_or(track_scale));
    return overlay;
}

// Reads the items in file order by calling read with the item and its Place, numbered from 1. An
// absent member gives an empty list, and a fault thrown by read ends the whole reading.
template <typename Item, typename Read>
std::vector<Item> list_member(const CompanionJson& object, const char* key, const Place& place,
                              Read read) {
    const auto member = object.find(key);
    if (member == object.end()) {
        return {};
    }
    if (!member->is_array()) {
        place.fail(" " + std::string(key) + " must be a list.");
    }
    std::vector<Item> items;
    for (std::size_t i = 0; i < member->size(); ++i) {
        const std::string one(key, std::string_view(key).size() - 1);  // "overlays" -> "overlay"
        items.push_back(read((*member)[i], place / (one + " " + std::to_string(i + 1))));
    }
    return items;
}

TemplateTrack template_track(const CompanionJson& object, const CurveFamilies& families,
                             const Place& place) {
    TemplateTrack track;
    track.curve = curve_candidates(curve_member(object, place), families, place);
    if (is_template_lithology(object, place.text)) {
        check_members(object, {"kind", "curve", "cutoffs", "width_in"}, place);
        track.lithology = template_lithology(object, families, place.text);
    } else {
        check_members(object,
                      {"kind", "curve", "scale", "type", "limits", "color", "dash", "overlays",
                       "fills", "width_in", "backup", "wrap"},
                      place);
    }
    track.horizontal_scale = scale_member(object, place).value_or(HorizontalScale::Linear);
    const auto type = object.find("type");
    if (type != object.end()) {
        const auto preset =
            type->is_string() ? parse_range_preset(type->get<std::string>()) : std::nullopt;
        if (!preset) {
            place.fail(" type must be \"auto\", \"res\" or \"gamma\".");
        }
        track.preset = *preset;
    }
    track.horizontal_scale = forced_horizontal_scale(track.preset, track.horizontal_scale);
    track.limits = limits_member(object, track.horizontal_scale, families, place);
    if (!track.limits.empty() && track.preset != RangePreset::Auto) {
        place.fail(": limits are allowed only with type \"auto\".");
    }
    track.color = color_member(object, place);
    track.dash = dash_member(object, place);
    track.overlays = list_member<TemplateOverlay>(
        object, "overlays", place, [&](const CompanionJson& item, const Place& at) {
            return template_overlay(item, track.horizontal_scale, families, at);
        });
    if (track.overlays.size() > MAX_OVERLAYS) {
        place.fail(" holds more than " + std::to_string(MAX_OVERLAYS) + " overlays.");
    }
    track.fills = list_member<TemplateFill>(object, "fills", place,
                                            [&](const CompanionJson& item, const Place& at) {
                                                return template_fill(item, families, at);
                                            });
    if (const auto width = object.find("width_in"); width != object.end()) {
        if (!width->is_number() || !std::isfinite(width->get<double>()) ||
            !(width->get<double>() >= LEAST_TRACK_WIDTH_IN)) {
            place.fail(" width_in must be a number of inches, at least 0.5.");
        }
        track.width_in = width->get<double>();
    }
    track.off_scale = off_scale_members(object, place.text, track.horizontal_scale);
    return track;
}

}  // namespace

LogTemplate log_template_from_json(const CompanionJson& data, const CurveFamilies& families,
                                   const std::string& name) {
    const Place place{"Template " + name};
    if (!data.is_object()) {
        place.fail(" must hold a JSON object.");
    }
    const auto tracks = data.find("tracks");
    if (tracks == data.end() || !tracks->is_array() || tracks->empty() ||
        tracks->size() > MAX_TRACKS) {
        place.fail(" must hold a list of one to " + std::to_string(MAX_TRACKS) + " tracks.");
    }
    LogTemplate result{name, {}, families};
    for (std::size_t i = 0; i < tracks->size(); ++i) {
        result.tracks.push_back(
            template_track((*tracks)[i], families, place / ("track " + std::to_string(i + 1))));
    }
    return result;
}

}  // namespace strata
