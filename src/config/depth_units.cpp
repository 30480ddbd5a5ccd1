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

}  // namespace

std::string_view depth_unit_text(DepthUnit unit) {
    return unit == DepthUnit::Metres ? "m" : "ft";
}

DepthUnit normalize_depth_unit(std::string_view value) {
    const std::string key = unit_key(value);
    // "f" is the LAS abbreviation for feet that many real files use for their index curve.
    if (key == "ft" || key == "feet" || key == "foot" || key == "f") {
        return DepthUnit::Feet;
    }
    if (key == "m" || key == "meter" || key == "meters" || key == "metre" || key == "metres") {
        return DepthUnit::Metres;
    }
    throw UserError("Unsupported LAS depth unit " + quoted(value) + "; expected ft or m.");
}

}  // namespace strata
