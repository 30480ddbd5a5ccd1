#pragma once
// Text rules for CSV cells: trimming white space (ASCII and the Unicode white-space characters
// that spreadsheets export, such as the no-break space) and upper-casing channel names.

#include <string>
#include <string_view>

namespace strata {

// `text` without white space at either end. `text` is valid UTF-8.
std::string_view trim_cell(std::string_view text);

// True when the cell holds nothing but white space.
inline bool is_blank_cell(std::string_view text) {
    return trim_cell(text).empty();
}

// Upper-cases valid UTF-8 text letter by letter with the simple Unicode mapping of
// simple_upper_case ("gr" -> "GR", "é" -> "É"), the same on every machine and in every locale.
struct UpperCase {
    std::string operator()(std::string_view text) const;
};

}  // namespace strata
