#pragma once
// Text rules for CSV cells: trimming white space (ASCII and the Unicode white-space characters
// that spreadsheets export, such as the no-break space) and upper-casing channel names.

#include <locale>
#include <string>
#include <string_view>

namespace strata {

// `text` without white space at either end. `text` is valid UTF-8.
std::string_view trim_cell(std::string_view text);

// True when the cell holds nothing but white space.
inline bool is_blank_cell(std::string_view text) {
    return trim_cell(text).empty();
}

// Upper-cases valid UTF-8 text: ASCII letters, and other letters by their simple Unicode
// upper-case mapping where the C.UTF-8 locale is available ("gr" -> "GR", "é" -> "É").
class UpperCase {
  public:
    UpperCase();
    std::string operator()(std::string_view text) const;

  private:
    const std::ctype<wchar_t>* ctype_ = nullptr;  // nullptr: ASCII letters only
    std::locale locale_;
};

}  // namespace strata
