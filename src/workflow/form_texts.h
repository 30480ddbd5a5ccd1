#pragma once
// The texts the form reads and writes: depth entries parsed as numbers, the well's depth range
// label and the trim summary of a plot.

#include <string>
#include <string_view>

namespace strata {

// A depth typed by the user: decimal or exponent notation ("1200", " 1200 ", "1.2e3", "+5"),
// blanks around it ignored; "inf" and "nan" pass and are left to the interval check.
// Throws UserError naming the field: "Depth Start 'abc' is not a number.",
// "Depth Start is empty.", "Depth End '1e999' is out of range."
double parse_depth_text(std::string_view field, std::string_view text);

// A whole number from one of the read-only lists ("5", "1000", "6"); throws UserError naming the
// field otherwise.
int parse_list_number(std::string_view field, std::string_view text);

// "1000.5 – 2500 ft": both depths as %.12g, a spaced en dash, then the unit.
std::string depth_range_text(double depth_min, double depth_max, std::string_view unit);

// "Depth 1010.5–1995 ft (trimmed 10.5 ft leading, 5 ft trailing)": the effective interval with an
// unspaced en dash and the amounts cut at each end, all as %.12g; the amounts without the noise
// of the subtraction (2500.1 - 2500 shows as 0.1; see format_depth_difference).
std::string trim_summary_text(double requested_start, double requested_end, double effective_start,
                              double effective_end, std::string_view unit);

}  // namespace strata
