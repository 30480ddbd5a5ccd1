#pragma once
// Number texts shown to users and written into files. Every depth a user reads is %.12g.

#include <string>
#include <string_view>

namespace strata {

// printf %.12g: 1000.5 -> "1000.5", 2500.0 -> "2500", 1234567890123.5 -> "1.23456789012e+12".
std::string format_depth(double value);

// printf %.{precision}g and %.{precision}f, without locale influence.
std::string format_general(double value, int precision);
std::string format_fixed(double value, int precision);

// A text in single quotes, as user messages quote values: 'F'.
std::string quoted(std::string_view text);

}  // namespace strata
