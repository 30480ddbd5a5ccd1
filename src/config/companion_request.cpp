#include "config/companion_request.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "common/ascii_case.h"
#include "common/user_error.h"
#include "config/companion_lithology.h"
#include "config/companion_pages.h"
#include "config/companion_survey.h"
#include "config/companion_off_scale.h"
#include "config/companion_heading.h"
#include "config/companion_fill.h"
#include "config/request_validation.h"
#include "config/standard_layout.h"
#include "config/vertical_scales.h"

namespace strata {

namespace {

// The value of a JSON integer (never a boolean or a number with a fraction or an exponent).
std::optional<std::int64_t> json_integer(const CompanionJson& value) {
    // Unsigned must be tested first, because the library's is_number_integer is true for unsigned
    // values as well. Anything above the int64 maximum gives nullopt instead of wrapping to a
    // negative number; a float such as 5.0 passes neither test and also gives nullopt.
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return static_cast<std::int64_t>(n);
        }
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    return std::nullopt;
}

// False for a missing member as well as for a wrong one, so the caller has a single message for
// both.
bool is_schema_version(const CompanionJson& data) {
    const auto member = data.find("schema_version");
    if (member == data.end()) {
        return false;
    }
    // json_integer refuses floats, so a version written with a zero fraction needs this comparison
    // of its own to be accepted.
    if (member->is_number_float()) {
        return member->get<double>() == static_cast<double>(SCHEMA_VERSION);
    }
    const auto integer = json_integer(*member);
    return integer && *integer == SCHEMA_VERSION;
}

// The returned reference points into `data` and is valid only as long as `data` lives unchanged.
// The members read through this function are required; optional ones are looked up with find.
const CompanionJson& member_of(const CompanionJson& data, const char* key) {
    const auto member = data.find(key);
    if (member == data.end()) {
        throw UserError(std::string("Configuration member ") + key + " is missing.");
    }
    return *member;
}

// Takes integers as well as floats, so 1000 and 1000.0 read the same. The value itself is judged
// later by check_depth_interval.
double depth_member(const CompanionJson& data, const char* key) {
    const CompanionJson& value = member_of(data, key);
    if (!value.is_number()) {
        throw UserError(std::string("Configuration member ") + key + " must be a number.");
    }
    return value.get<double>();
}

std::string source_las(const CompanionJson& data, const std::filesystem::path& las_path) {
    std::string source;
    const auto member = data.find("source_las");
    if (member != data.end()) {
        if (!member->is_string()) {
            throw UserError("Configuration member source_las must be text.");
        }
        source = member->get<std::string>();
    }
    // A missing member is compared as empty text rather than reported as missing. Only the file
    // name takes part, not the folder, so a well and its companion can be moved together;
    // "WELL.LAS" matches "well.las".
    if (!ascii_equal_ignoring_case(source, las_path.filename().string())) {
        throw UserError("The configuration belongs to a different LAS file.");
    }
    // Returns the spelling found in the file, not that of the path, so a later save keeps it.
    return source;
}

// `n` is the 1-based track number used in messages, not an array index.
const CompanionJson& track_member(const CompanionJson& track, std::size_t n, const char* key) {
    const auto member = track.find(key);
    if (member == track.end()) {
        throw UserError("Track " + std::to_string(n) + " member " + key + " is missing.");
    }
    return *member;
}

// The text of a member, or the empty text (which names no choice) when it is no text.
std::string_view text_of(const CompanionJson& value) {
    // The view points into the string held by `value`, so it must be used before that value
    // changes or goes away.
    return value.is_string() ? std::string_view(value.get_ref<const std::string&>())
                             : std::string_view();
}

// The members that may follow a track's three, read by the same rules wherever they appear;
// `label` names whose member it is ("Track 2", "Track 2 overlay 1", "Track 2 fill 1").

CurveLimits limits_of(const CompanionJson& value, const std::string& label) {
    // Tests only the shape, an array of exactly two numbers; the size is tested before the
    // elements are indexed. Callers then pass the result to check_track_limits or
    // check_overlay_limits. The order is kept, so [150, 0] gives left 150 and right 0.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        throw UserError(label + " limits must be two different finite numbers.");
    }
    return {value[0].get<double>(), value[1].get<double>()};
}

RgbColor color_of(const CompanionJson& value, const std::string& label) {
    // A value that is not text reaches the parser as empty text, so a wrong type and a wrong
    // spelling share one message.
    const auto color = parse_rgb_color(text_of(value));
    if (!color) {
        throw UserError(label + " color must be written as #rrggbb.");
    }
    return *color;
}

LineDash dash_of(const CompanionJson& value, const std::string& label) {
    const auto dash = parse_line_dash(text_of(value));
    if (!dash) {
        throw UserError(label + " dash must be solid, dashed or dotted.");
    }
    return *dash;
}

// The value of an optional member read by `read`, or nullopt when it is absent.
template <typename Read>
auto optional_member(const CompanionJson& object, const char* key, const Read& read)
    -> std::optional<decltype(read(object))> {
    // Only a missing member counts as absent. One that is present as null is still handed to
    // `read`, so "limits": null throws instead of meaning no limits.
    const auto member = object.find(key);
    if (member == object.end()) {
        return std::nullopt;
    }
    return read(*member);
}

// Returns a reference to the caller's `none` when the member is absent, which lets the caller loop
// without a special case. `none` must therefore outlive the result; passing a temporary would
// leave the reference dangling.
const CompanionJson& array_member(const CompanionJson& object, const char* key,
                                  const std::string& label, const CompanionJson& none) {
    const auto member = object.find(key);
    if (member == object.end()) {
        return none;
    }
    if (!member->is_array()) {
        throw UserError(label + " member " + key + " must be a JSON array.");
    }
    return *member;
}

OverlayRequest overlay_request(const CompanionJson& overlay, std::size_t n, std::size_t k,
                               const TrackRequest& track, const std::vector<std::string>& curves) {
    const std::string label = "Track " + std::to_string(n) + " overlay " + std::to_string(k);
    if (!overlay.is_object()) {
        throw UserError(label + " must be a JSON object.");
    }
    const auto curve = overlay.find("curve");
    if (curve == overlay.end()) {
        throw UserError(label + " member curve is missing.");
    }
    if (!curve->is_string()) {
        throw UserError(label + " member curve must be text.");
    }
    OverlayRequest result;
    result.curve = curve->get<std::string>();
    check_overlay_curve(n, k, result.curve, curves);
    result.horizontal_scale = optional_member(overlay, "scale", [&](const CompanionJson& value) {
        const auto scale = parse_horizontal_scale(text_of(value));
        if (!scale) {
            throw UserError(label + ": invalid horizontal scale.");
        }
        return *scale;
    });
    result.limits = optional_member(
        overlay, "limits", [&](const CompanionJson& value) { return limits_of(value, label); });
    check_overlay_limits(n, k, result, track.horizontal_scale);
    result.color = optional_member(
        overlay, "color", [&](const CompanionJson& value) { return color_of(value, label); });
    result.dash = optional_member(
        overlay, "dash", [&](const CompanionJson& value) { return dash_of(value, label); });
    const OffScaleMembers off_scale = off_scale_members(
        overlay, label, result.horizontal_scale.value_or(track.horizontal_scale));
    result.backup = off_scale.backup;
    result.wrap = off_scale.wrap;
    return result;
}

// {"curve": NAME}, {"value": NUMBER} or {"edge": "left" | "right"}: exactly one of the three.
FillSide fill_side(const CompanionJson& fill, const char* end, const std::string& label) {
    const auto member = fill.find(end);
    if (member == fill.end()) {
        throw UserError(label + " member " + end + " is missing.");
    }
    const CompanionJson& side = *member;
    const std::string fault =
        label + " " + end + " must be a curve, a value or the left or right edge.";
    // The three results are added as 0 or 1: {"curve": "GR", "value": 50} gives 2 and {} gives 0,
    // and both are refused. Other member names are not counted, so an unknown extra member does
    // not make the side invalid.
    if (!side.is_object() ||
        side.contains("curve") + side.contains("value") + side.contains("edge") != 1) {
        throw UserError(fault);
    }
    FillSide result;
    if (const auto curve = side.find("curve"); curve != side.end()) {
        if (!curve->is_string()) {
            throw UserError(fault);
        }
        result.kind = FillSide::Kind::Curve;
        result.curve = curve->get<std::string>();
    } else if (const auto value = side.find("value"); value != side.end()) {
        if (!value->is_number()) {
            throw UserError(fault);
        }
        result.kind = FillSide::Kind::Value;
        result.value = value->get<double>();
    } else {
        // at() cannot throw here: exactly one of the three members exists, and the branches above
        // have ruled out the other two.
        const std::string_view edge = text_of(side.at("edge"));
        if (edge != "left" && edge != "right") {
            throw UserError(fault);
        }
        result.kind = edge == "left" ? FillSide::Kind::LeftEdge : FillSide::Kind::RightEdge;
    }
    return result;
}

FillRequest fill_request(const CompanionJson& fill, std::size_t n, std::size_t k,
                         const TrackRequest& track) {
    const std::string label = "Track " + std::to_string(n) + " fill " + std::to_string(k);
    if (!fill.is_object()) {
        throw UserError(label + " must be a JSON object.");
    }
    FillRequest result;
    result.from = fill_side(fill, "from", label);
    check_fill_side(n, k, "from", result.from, track);
    result.to = fill_side(fill, "to", label);
    check_fill_side(n, k, "to", result.to, track);
    check_fill_values_on_scale(n, k, result, track);
    if (const auto color = fill.find("color"); color != fill.end()) {
        result.color = color_of(*color, label);
    }
    if (const auto opacity = fill.find("opacity"); opacity != fill.end()) {
        if (!opacity->is_number()) {
            throw UserError(label + " opacity must be a number from 0 to 1.");
        }
        result.opacity = opacity->get<double>();
    }
    check_fill_opacity(n, k, result.opacity);
    // The pattern files are read only for a fill that names a pattern.
    read_fill_extras(fill, label,
                     fill.contains("pattern") ? installed_pattern_library() : PatternLibrary{},
                     result);
    return result;
}

// The members after a track's three, in their order: limits, color, dash, overlays, fills.
void read_track_extras(const CompanionJson& track, std::size_t n,
                       const std::vector<std::string>& curves, TrackRequest& result) {
    const std::string label = "Track " + std::to_string(n);
    result.limits = optional_member(
        track, "limits", [&](const CompanionJson& value) { return limits_of(value, label); });
    check_track_limits(n, result);
    result.color = optional_member(
        track, "color", [&](const CompanionJson& value) { return color_of(value, label); });
    result.dash = optional_member(
        track, "dash", [&](const CompanionJson& value) { return dash_of(value, label); });

    const CompanionJson none = CompanionJson::array();
    const CompanionJson& overlays = array_member(track, "overlays", label, none);
    check_overlay_count(n, overlays.size());
    for (std::size_t k = 0; k < overlays.size(); ++k) {
        result.overlays.push_back(overlay_request(overlays[k], n, k + 1, result, curves));
    }
    const CompanionJson& fills = array_member(track, "fills", label, none);
    for (std::size_t k = 0; k < fills.size(); ++k) {
        result.fills.push_back(fill_request(fills[k], n, k + 1, result));
    }
    result.width_in = optional_member(track, "width_in", [&](const CompanionJson& value) {
        const double width =
            value.is_number() ? value.get<double>() : std::numeric_limits<double>::quiet_NaN();
        check_track_width(n, width);
        return width;
    });
    const OffScaleMembers off_scale = off_scale_members(track, label, result.horizontal_scale);
    result.backup = off_scale.backup;
    result.wrap = off_scale.wrap;
}

// Tops keep the order of the file. A missing member gives an empty list, while one that is not an
// array throws.
std::vector<FormationTop> formation_tops(const CompanionJson& data) {
    const CompanionJson none = CompanionJson::array();
    const CompanionJson& tops = array_member(data, "tops", "Configuration", none);
    std::vector<FormationTop> result;
    for (std::size_t k = 0; k < tops.size(); ++k) {
        const std::size_t index = k + 1;
        const CompanionJson& top = tops[k];
        if (!top.is_object()) {
            throw UserError("Top " + std::to_string(index) + " must be a JSON object.");
        }
        FormationTop entry;
        // A missing name and one that is not text both leave the entry's initial name, so the name
        // check deals with them and no separate type message is needed.
        const auto name = top.find("name");
        if (name != top.end() && name->is_string()) {
            entry.name = name->get<std::string>();
        }
        check_formation_top_name(index, entry.name);
        const auto depth = top.find("depth");
        // NaN stands for a depth that is missing or not a number, so these cases go through the
        // same check as a depth that was read. Zero would not do, since it could pass for a real
        // depth.
        entry.depth = depth != top.end() && depth->is_number()
                          ? depth->get<double>()
                          : std::numeric_limits<double>::quiet_NaN();
        check_formation_top_depth(index, entry.depth);
        result.push_back(std::move(entry));
    }
    return result;
}

// Absent means false, which matches request_json writing the member only when it is true.
bool well_header(const CompanionJson& data) {
    const auto member = data.find("well_header");
    if (member == data.end()) {
        return false;
    }
    if (!member->is_boolean()) {
        throw UserError("Configuration member well_header must be true or false.");
    }
    return member->get<bool>();
}

// "letter" | "a4" | "legal" | "tabloid" | "a3" | {"roll_width_in": W}; absent: Letter.
Paper paper_member(const CompanionJson& data) {
    const auto member = data.find("paper");
    if (member == data.end()) {
        return {};
    }
    Paper paper;
    if (const auto size = parse_paper_size(text_of(*member))) {
        paper.size = *size;
    } else if (const auto width =
                   member->is_object() ? member->find("roll_width_in") : member->end();
               width != member->end()) {
        paper.size = PaperSize::Roll;
        paper.roll_width_in =
            width->is_number() ? width->get<double>() : std::numeric_limits<double>::quiet_NaN();
        check_paper(paper);
    } else {
        throw UserError(
            "Configuration member paper must be letter, a4, legal, tabloid, a3 or "
            "{\"roll_width_in\": W}.");
    }
    return paper;
}

bool scale_ruler(const CompanionJson& data) {
    const auto member = data.find("scale_ruler");
    if (member == data.end()) {
        return false;
    }
    if (!member->is_boolean()) {
        throw UserError("Configuration member scale_ruler must be true or false.");
    }
    return member->get<bool>();
}

CompanionJson paper_json(const Paper& paper) {
    if (paper.size == PaperSize::Roll) {
        CompanionJson roll = CompanionJson::object();
        roll["roll_width_in"] = paper.roll_width_in;
        return roll;
    }
    return paper_size_text(paper.size);
}

CompanionJson limits_json(const CurveLimits& limits) {
    // Left comes first, the order in which limits_of reads them back.
    return CompanionJson::array({limits.left, limits.right});
}

// Writes one member, chosen by `kind`, so the result meets the exactly-one rule of fill_side. A
// curve name or value left in a field that `kind` does not select is not saved.
CompanionJson fill_side_json(const FillSide& side) {
    CompanionJson json = CompanionJson::object();
    switch (side.kind) {
        case FillSide::Kind::Curve:
            json["curve"] = side.curve;
            break;
        case FillSide::Kind::Value:
            json["value"] = side.value;
            break;
        case FillSide::Kind::LeftEdge:
            json["edge"] = "left";
            break;
        case FillSide::Kind::RightEdge:
            json["edge"] = "right";
            break;
    }
    return json;
}

// The members after a track's three, each only when the track has it.
void write_track_extras(const TrackRequest& track, CompanionJson& row) {
    if (track.limits) {
        row["limits"] = limits_json(*track.limits);
    }
    if (track.color) {
        row["color"] = rgb_color_text(*track.color);
    }
    if (track.dash) {
        row["dash"] = line_dash_text(*track.dash);
    }
    if (!track.overlays.empty()) {
        CompanionJson overlays = CompanionJson::array();
        for (const OverlayRequest& overlay : track.overlays) {
            CompanionJson item = CompanionJson::object();
            item["curve"] = overlay.curve;
            if (overlay.horizontal_scale) {
                item["scale"] = horizontal_scale_text(*overlay.horizontal_scale);
            }
            if (overlay.limits) {
                item["limits"] = limits_json(*overlay.limits);
            }
            if (overlay.color) {
                item["color"] = rgb_color_text(*overlay.color);
            }
            if (overlay.dash) {
                item["dash"] = line_dash_text(*overlay.dash);
            }
            write_off_scale_members(overlay.backup, overlay.wrap, item);
            overlays.push_back(std::move(item));
        }
        row["overlays"] = std::move(overlays);
    }
    if (!track.fills.empty()) {
        CompanionJson fills = CompanionJson::array();
        for (const FillRequest& fill : track.fills) {
            CompanionJson item = CompanionJson::object();
            item["from"] = fill_side_json(fill.from);
            item["to"] = fill_side_json(fill.to);
            item["color"] = rgb_color_text(fill.color);
            item["opacity"] = fill.opacity;  // always written, the default too
            write_fill_extras(fill, item);
            fills.push_back(std::move(item));
        }
        row["fills"] = std::move(fills);
    }
    if (track.width_in) {
        row["width_in"] = *track.width_in;
    }
    write_off_scale_members(track.backup, track.wrap, row);
}

TrackRequest track_request(const CompanionJson& track, std::size_t n,
                           const std::vector<std::string>& curves) {
    const std::string label = "Track " + std::to_string(n);
    if (!track.is_object()) {
        throw UserError(label + " must be a JSON object.");
    }
    if (is_lithology_track_json(track, n)) {
        return lithology_track_request(track, n, curves);
    }
    const CompanionJson& curve = track_member(track, n, "curve");
    if (!curve.is_string()) {
        throw UserError(label + " member curve must be text.");
    }
    TrackRequest result;
    result.curve = curve.get<std::string>();
    check_track_curve(n, result.curve, curves);

    const auto scale = parse_horizontal_scale(text_of(track_member(track, n, "scale")));
    if (!scale) {
        throw UserError(label + ": invalid horizontal scale.");
    }
    result.horizontal_scale = *scale;
    const auto preset = parse_range_preset(text_of(track_member(track, n, "type")));
    if (!preset) {
        throw UserError(label + ": invalid range preset.");
    }
    result.preset = *preset;
    check_track_preset(n, result);
    read_track_extras(track, n, curves, result);
    return result;
}

}  // namespace

DepthUnit companion_depth_unit(const CompanionJson& value) {
    if (value.is_null()) {
        // An explicit null is passed on as empty text instead of being refused here for its type.
        return normalize_depth_unit(std::string_view{});
    }
    if (value.is_string()) {
        return normalize_depth_unit(std::string_view{value.get_ref<const std::string&>()});
    }
    // A number, boolean, array or object in a hand-edited file: never a unit (no JSON text of
    // one spells a unit), refused and shown as written.
    return normalize_depth_unit(
        value.dump(-1, ' ', false, CompanionJson::error_handler_t::replace));
}

// Changes `data` in place and returns the same object. Afterwards it holds exactly one of the two
// scale members, the one for the well's unit, and depth_units in its standard spelling. Both tests
// that can refuse the data come before the first change, so a refused object is left as it was.
CompanionJson& prepare_scale_config(CompanionJson& data, DepthUnit well_unit) {
    if (!data.is_object()) {
        throw UserError("JSON configuration must be an object.");
    }
    // An absent or null unit is accepted and takes the well's. `declared` must not be used after
    // the insertions below, since adding a member to an ordered object can move the others.
    const auto declared = data.find("depth_units");
    if (declared != data.end() && !declared->is_null()) {
        check_depth_unit(companion_depth_unit(*declared), well_unit);
    }
    // A vertical_scale in a metric well's record is an inches-per-100-ft value of an older file:
    // it is dropped, never read as a 1:N ratio.
    if (well_unit == DepthUnit::Metres) {
        // A scale already present is kept whatever its value or type; request_from_json checks it
        // afterwards. The default only fills a gap.
        if (!data.contains("metric_scale")) {
            data["metric_scale"] = default_vertical_scale(well_unit);
        }
        data.erase("vertical_scale");
    } else {
        if (!data.contains("vertical_scale")) {
            data["vertical_scale"] = default_vertical_scale(well_unit);
        }
        // The mirror case: in a well measured in feet a metric_scale is dropped, not converted.
        data.erase("metric_scale");
    }
    data["depth_units"] = depth_unit_text(well_unit);
    return data;
}

PlotRequest request_from_json(const CompanionJson& data, const std::filesystem::path& las_path,
                              const LasInspection& well) {
    if (!data.is_object()) {
        throw UserError("JSON configuration must be an object.");
    }
    if (!is_schema_version(data)) {
        throw UserError("Unsupported JSON configuration schema version.");
    }
    PlotRequest request;
    request.source_las = source_las(data, las_path);

    request.depth_start = depth_member(data, "depth_start");
    request.depth_end = depth_member(data, "depth_end");
    check_depth_interval(request.depth_start, request.depth_end, well);

    CompanionJson prepared = data;
    prepare_scale_config(prepared, well.depth_unit);
    request.depth_unit = well.depth_unit;
    const std::optional<std::int64_t> scale = json_integer(
        prepared.at(well.depth_unit == DepthUnit::Metres ? "metric_scale" : "vertical_scale"));
    check_vertical_scale(well.depth_unit, scale);
    request.vertical_scale = static_cast<int>(*scale);

    const CompanionJson& tracks = member_of(data, "tracks");
    check_track_count(tracks.is_array() ? std::optional<std::size_t>(tracks.size()) : std::nullopt);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        request.tracks.push_back(track_request(tracks[i], i + 1, well.curves));
    }
    request.tops = formation_tops(data);
    request.well_header = well_header(data);
    request.paper = paper_member(data);
    read_standard_layout(data, request);
    check_track_widths_fit(request.tracks, request.paper, request.depth_track);
    request.scale_ruler = scale_ruler(data);
    request.survey = survey_member(data, well.curves);
    request.depth_labels = depth_labels_member(data, request.survey);
    read_page_members(data, request);
    request.heading = heading_member(data);
    request.depth_axis = depth_axis_member(data, request.survey);
    return request;
}

CompanionJson request_json(const PlotRequest& request) {
    CompanionJson record = CompanionJson::object();
    record["schema_version"] = SCHEMA_VERSION;
    record["source_las"] = request.source_las;
    record["depth_start"] = request.depth_start;
    record["depth_end"] = request.depth_end;
    record["depth_units"] = depth_unit_text(request.depth_unit);
    record[request.depth_unit == DepthUnit::Metres ? "metric_scale" : "vertical_scale"] =
        request.vertical_scale;
    CompanionJson rows = CompanionJson::array();
    for (const TrackRequest& track : request.tracks) {
        if (track.lithology) {
            rows.push_back(lithology_track_json(track));
            continue;
        }
        CompanionJson row = CompanionJson::object();
        row["curve"] = track.curve;
        row["scale"] = horizontal_scale_text(track.horizontal_scale);
        row["type"] = range_preset_text(track.preset);
        write_track_extras(track, row);
        rows.push_back(std::move(row));
    }
    record["tracks"] = std::move(rows);
    // Written only when they say something, so that a record without them keeps today's bytes.
    if (!request.tops.empty()) {
        CompanionJson tops = CompanionJson::array();
        for (const FormationTop& top : request.tops) {
            CompanionJson item = CompanionJson::object();
            item["name"] = top.name;
            item["depth"] = top.depth;
            tops.push_back(std::move(item));
        }
        record["tops"] = std::move(tops);
    }
    if (request.well_header) {
        record["well_header"] = true;
    }
    if (request.paper.size != PaperSize::Letter) {
        record["paper"] = paper_json(request.paper);
    }
    if (request.scale_ruler) {
        record["scale_ruler"] = true;
    }
    write_survey_members(request.survey, request.depth_labels, record);
    write_page_members(request, record);
    write_heading_member(request.heading, record);
    write_standard_layout(request, record);
    write_depth_axis_member(request.depth_axis, record);
    return record;
}

}  // namespace strata
