#include "config/depth_units.h"

#include "common/ascii_case.h"
#include "common/number_format.h"
#include "common/user_error.h"

namespace strata {

namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Trim, lower-case and drop every full stop, in that order: white space that a dropped full stop
// leaves at an end stays, so "ft ." does not match.
std::string unit_key(std::string_view value) {
    while (!value.empty() && is_space(value.front())) {
        value.remove_prefix(1);
    }
    while (!value.empty() && is_space(value.back())) {
        value.remove_suffix(1);
    }
    std::string key;
    key.reserve(value.size());
    for (const char c : value) {
        if (c == '.') {
            continue;
        }
        key += ascii_lower(c);
    }
    return key;
}

[[noreturn]] void refuse(std::string_view shown) {
    throw UserError("Unsupported LAS depth unit " + quoted(shown) + "; expected ft or m.");
}

}  // namespace

DepthUnit normalize_depth_unit(std::string_view value) {
    const std::string key = unit_key(value);
    // "f" is the LAS abbreviation for feet that many real files use for their index curve.
    if (key == "ft" || key == "feet" || key == "foot" || key == "f") {
        return "ft";
    }
    if (key == "m" || key == "meter" || key == "meters" || key == "metre" || key == "metres") {
        return "m";
    }
    refuse(value);
}

DepthUnit normalize_depth_unit(const std::string& value) {
    return normalize_depth_unit(std::string_view{value});
}

DepthUnit normalize_depth_unit(const char* value) {
    return normalize_depth_unit(std::string_view{value});
}

DepthUnit normalize_depth_unit(const nlohmann::ordered_json& value) {
    if (value.is_null()) {
        return normalize_depth_unit(std::string_view{});
    }
    if (value.is_string()) {
        return normalize_depth_unit(std::string_view{value.get_ref<const std::string&>()});
    }
    // A number, boolean, array or object in a hand-edited file: never a unit, shown as written.
    refuse(value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

std::span<const int> scale_choices(std::string_view unit) {
    if (normalize_depth_unit(unit) == "m") {
        return METRIC_SCALES;
    }
    return IMPERIAL_SCALES;
}

}  // namespace strata
