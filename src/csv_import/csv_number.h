#pragma once
// The number grammar of CSV data cells: an optional sign, then digits with an optional decimal
// point and further digits, or a decimal point followed by digits, then an optional exponent
// (e or E, an optional sign, digits); or nan, inf or infinity in any letter case with an optional
// sign. Nothing else: no spaces, hexadecimal, digit separators or other scripts.

#include <optional>
#include <string_view>

namespace strata {

// The value of a trimmed cell, or nullopt when the text is not a number of the grammar above.
// Magnitudes beyond the range of double give an infinity, those below it zero, as the nearest
// double would.
std::optional<double> parse_csv_number(std::string_view text);

}  // namespace strata
