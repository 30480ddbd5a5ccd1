#pragma once
// Number texts shown to users and written into files. Every depth a user reads is %.12g, except
// in the depth entries, whose text must read back as the very same double.

#include <string>
#include <string_view>

namespace strata {

// printf %.12g: 1000.5 -> "1000.5", 2500.0 -> "2500", 1234567890123.5 -> "1.23456789012e+12".
std::string format_depth(double value);

// The text of a depth entry: %.12g when that reads back as the same double, otherwise the fewest
// further significant digits (up to 17) that do: 1000.5 -> "1000.5", 2500.0 -> "2500",
// 1.5239999999996 -> "1.5239999999996" (not "1.524"), 3280.839895013123 -> "3280.839895013123".
std::string format_exact_depth(double value);

// minuend - subtrahend as %.12g, rounded first to the twelfth significant digit of the larger
// operand, so that the noise of subtracting two binary depths does not show:
// (2500.1, 2500) -> "0.1", not "0.0999999999999"; (1010.1, 1000) -> "10.1"; equal -> "0".
std::string format_depth_difference(double minuend, double subtrahend);

// printf %.{precision}g and %.{precision}f, without locale influence.
std::string format_general(double value, int precision);
std::string format_fixed(double value, int precision);

// A text in single quotes, as user messages quote values: 'F'.
std::string quoted(std::string_view text);

}  // namespace strata
