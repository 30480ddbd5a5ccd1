#include "config/companion_request.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "common/ascii_case.h"
#include "common/user_error.h"
#include "config/request_validation.h"
#include "config/vertical_scales.h"

namespace strata {

namespace {

// The value of a JSON integer (never a boolean or a number with a fraction or an exponent).
std::optional<std::int64_t> json_integer(const CompanionJson& value) {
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

bool is_schema_version(const CompanionJson& data) {
    const auto member = data.find("schema_version");
    if (member == data.end()) {
        return false;
    }
    if (member->is_number_float()) {
        return member->get<double>() == static_cast<double>(SCHEMA_VERSION);
    }
    const auto integer = json_integer(*member);
    return integer && *integer == SCHEMA_VERSION;
}

const CompanionJson& member_of(const CompanionJson& data, const char* key) {
    const auto member = data.find(key);
    if (member == data.end()) {
        throw UserError(std::string("Configuration member ") + key + " is missing.");
    }
    return *member;
}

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
    if (!ascii_equal_ignoring_case(source, las_path.filename().string())) {
        throw UserError("The configuration belongs to a different LAS file.");
    }
    return source;
}

const CompanionJson& track_member(const CompanionJson& track, std::size_t n, const char* key) {
    const auto member = track.find(key);
    if (member == track.end()) {
        throw UserError("Track " + std::to_string(n) + " member " + key + " is missing.");
    }
    return *member;
}

// The text of a member, or the empty text (which names no choice) when it is no text.
std::string_view text_of(const CompanionJson& value) {
    return value.is_string() ? std::string_view(value.get_ref<const std::string&>())
                             : std::string_view();
}

TrackRequest track_request(const CompanionJson& track, std::size_t n,
                           const std::vector<std::string>& curves) {
    const std::string label = "Track " + std::to_string(n);
    if (!track.is_object()) {
        throw UserError(label + " must be a JSON object.");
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
    return result;
}

}  // namespace

DepthUnit companion_depth_unit(const CompanionJson& value) {
    if (value.is_null()) {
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

CompanionJson& prepare_scale_config(CompanionJson& data, DepthUnit well_unit) {
    if (!data.is_object()) {
        throw UserError("JSON configuration must be an object.");
    }
    const auto declared = data.find("depth_units");
    if (declared != data.end() && !declared->is_null()) {
        check_depth_unit(companion_depth_unit(*declared), well_unit);
    }
    // A vertical_scale in a metric well's record is an inches-per-100-ft value of an older file:
    // it is dropped, never read as a 1:N ratio.
    if (well_unit == DepthUnit::Metres) {
        if (!data.contains("metric_scale")) {
            data["metric_scale"] = default_vertical_scale(well_unit);
        }
        data.erase("vertical_scale");
    } else {
        if (!data.contains("vertical_scale")) {
            data["vertical_scale"] = default_vertical_scale(well_unit);
        }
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
        CompanionJson row = CompanionJson::object();
        row["curve"] = track.curve;
        row["scale"] = horizontal_scale_text(track.horizontal_scale);
        row["type"] = range_preset_text(track.preset);
        rows.push_back(std::move(row));
    }
    record["tracks"] = std::move(rows);
    return record;
}

}  // namespace strata
