// validate_config: the checks of a companion record against the open well, in their fixed order.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "common/ascii_case.h"
#include "common/number_format.h"
#include "common/user_error.h"
#include "config/companion_config.h"

namespace strata {

namespace {

// The value of a JSON integer (never a boolean or a number with a fraction or an exponent).
std::optional<std::int64_t> json_integer(const PlotSettings& value) {
    // The unsigned test must come first, because is_number_integer also holds for unsigned values.
    // 2^63 is refused here, where the signed read below would turn it into a negative number.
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

// Accepts both 1 and 1.0. json_integer turns floating-point numbers away, so they are compared on
// their own first. 1.5, true, the text "1" and an absent member all give false.
bool is_schema_version(const PlotSettings& data) {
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

// The result refers into data, so it must not be kept across a call that changes data, such as
// prepare_scale_config.
const PlotSettings& member_of(const PlotSettings& data, const char* key) {
    const auto member = data.find(key);
    if (member == data.end()) {
        throw UserError(std::string("Configuration member ") + key + " is missing.");
    }
    return *member;
}

// An integer such as 1500 passes as well as 1500.5 and is converted to double. Range and order are
// left to validate_config, which needs both ends for them.
double depth_member(const PlotSettings& data, const char* key) {
    const PlotSettings& value = member_of(data, key);
    if (!value.is_number()) {
        throw UserError(std::string("Configuration member ") + key + " must be a number.");
    }
    return value.get<double>();
}

void check_source_las(const PlotSettings& data, const std::filesystem::path& las_path) {
    std::string source;
    const auto member = data.find("source_las");
    if (member != data.end()) {
        if (!member->is_string()) {
            throw UserError("Configuration member source_las must be text.");
        }
        source = member->get<std::string>();
    }
    // Only the last part of the path counts, so a record naming WELL.LAS fits /data/well.las. An
    // absent member is compared as empty text and so is reported as a different file, not as a
    // missing member.
    if (ascii_lower(source) != ascii_lower(las_path.filename().string())) {
        throw UserError("The configuration belongs to a different LAS file.");
    }
}

// Needs prepare_scale_config to have run first: at() expects the member for this unit to exist and
// otherwise throws the JSON library's exception, not a UserError. A scale written as 500.0 is
// refused even where 500 is a choice, since json_integer takes no floating-point number.
void check_scale(const PlotSettings& data, const DepthUnit& unit) {
    const PlotSettings& value = data.at(unit == "m" ? "metric_scale" : "vertical_scale");
    const auto integer = json_integer(value);
    if (integer) {
        for (const int choice : scale_choices(unit)) {
            if (*integer == choice) {
                return;
            }
        }
    }
    throw UserError("Invalid geological vertical scale for depth units " + unit);
}

// Never returns null, so callers dereference the result at once. It points into track.
const PlotSettings* track_member(const PlotSettings& track, std::size_t n, const char* key) {
    const auto member = track.find(key);
    if (member == track.end()) {
        throw UserError("Track " + std::to_string(n) + " member " + key + " is missing.");
    }
    return &*member;
}

// Members are looked up only when their turn comes, so the fault reported is the first in the
// order curve, scale, type. The number n counts from 1 and serves only the messages.
void check_track(const PlotSettings& track, std::size_t n, const std::vector<std::string>& curves) {
    const std::string label = "Track " + std::to_string(n);
    if (!track.is_object()) {
        throw UserError(label + " must be a JSON object.");
    }
    const PlotSettings& curve = *track_member(track, n, "curve");
    if (!curve.is_string()) {
        throw UserError(label + " member curve must be text.");
    }
    const std::string& name = curve.get_ref<const std::string&>();
    const std::string wanted = ascii_upper(name);
    bool found = false;
    for (const std::string& candidate : curves) {
        found = found || ascii_upper(candidate) == wanted;
    }
    if (!found) {
        throw UserError(label + " curve not found in LAS: " + name);
    }
    const PlotSettings& scale = *track_member(track, n, "scale");
    // A JSON number or null equals neither text, so a member of the wrong type gets this same
    // sentence.
    if (scale != "linear" && scale != "log") {
        throw UserError(label + ": invalid horizontal scale.");
    }
    const PlotSettings& type = *track_member(track, n, "type");
    if (type != "auto" && type != "res" && type != "gamma") {
        throw UserError(label + ": invalid range preset.");
    }
    // A preset that contradicts its scale is refused, not corrected: "res" with "linear" throws.
    if (type == "res" && scale != "log") {
        throw UserError(label + ": resistivity requires a logarithmic scale.");
    }
    if (type == "gamma" && scale != "linear") {
        throw UserError(label + ": gamma requires a linear scale.");
    }
}

}  // namespace

// Stops at the first failed check by throwing, and returns the caller's own object, not a copy.
PlotSettings& validate_config(PlotSettings& data, const std::filesystem::path& las_path,
                              const std::vector<std::string>& curves, double depth_min,
                              double depth_max, std::string_view depth_unit) {
    if (!data.is_object()) {
        throw UserError("JSON configuration must be an object.");
    }
    if (!is_schema_version(data)) {
        throw UserError("Unsupported JSON configuration schema version.");
    }
    check_source_las(data, las_path);

    const double start = depth_member(data, "depth_start");
    const double end = depth_member(data, "depth_end");
    // The comparisons are written as negated conditions so that a NaN bound of the well fails them
    // too. The ends themselves are allowed: in a well from 1000 to 2000, the interval 1000 to 2000
    // passes, while 1500 to 1500 is refused as empty.
    if (!std::isfinite(start) || !std::isfinite(end) || !(depth_min <= start) || !(start < end) ||
        !(end <= depth_max)) {
        throw UserError("Depth interval must be within " + format_depth(depth_min) + "\u2013" +
                        format_depth(depth_max) + ".");
    }

    // Changes data in place, so the record may differ from what was passed in even if a later
    // check throws. It must precede check_scale, and the reference to tracks is taken only
    // afterwards.
    prepare_scale_config(data, depth_unit);
    check_scale(data, normalize_depth_unit(depth_unit));

    const PlotSettings& tracks = member_of(data, "tracks");
    if (!tracks.is_array() || tracks.empty() || tracks.size() > 6) {
        throw UserError("Select between one and six tracks.");
    }
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        check_track(tracks[i], i + 1, curves);
    }
    return data;
}

}  // namespace strata
