#pragma once
// The one normalisation of depth unit texts, and the two families of geological vertical scales.

#include <array>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

namespace strata {

// "ft" or "m"; no other depth unit exists after normalisation.
using DepthUnit = std::string;

inline constexpr std::array<int, 5> IMPERIAL_SCALES{1, 2, 5, 10, 20};        // inches per 100 ft
inline constexpr std::array<int, 5> METRIC_SCALES{1000, 500, 200, 100, 50};  // ratio 1:N

// Trims, lower-cases and drops every full stop, then accepts ft/feet/foot/f and
// m/meter/meters/metre/metres. Otherwise throws UserError
// "Unsupported LAS depth unit '{value}'; expected ft or m." quoting the value as passed.
DepthUnit normalize_depth_unit(std::string_view value);
// The same; these two spare callers the ambiguity between the text and the JSON overloads.
DepthUnit normalize_depth_unit(const std::string& value);
DepthUnit normalize_depth_unit(const char* value);
// The same for a value from a companion file: null gives the empty text (refused); a value that is
// not text is refused and shown as its JSON text.
DepthUnit normalize_depth_unit(const nlohmann::ordered_json& value);

// METRIC_SCALES for a unit that normalises to "m", IMPERIAL_SCALES for "ft"; throws as above.
std::span<const int> scale_choices(std::string_view unit);

}  // namespace strata
