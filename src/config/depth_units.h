#pragma once
// The depth unit of a well: feet or metres, normalised once from the free-form unit text of the
// LAS index curve (or a companion file), then carried as a value.

#include <string_view>

namespace strata {

enum class DepthUnit { Feet, Metres };

// "ft" or "m": the unit as every message, label and file writes it.
std::string_view depth_unit_text(DepthUnit unit);

// Trims, lower-cases and drops every full stop, then accepts ft/feet/foot/f and
// m/meter/meters/metre/metres. Otherwise throws UserError
// "Unsupported LAS depth unit '{value}'; expected ft or m." quoting the value as passed.
DepthUnit normalize_depth_unit(std::string_view value);

}  // namespace strata
