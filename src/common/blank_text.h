#pragma once
// White space at the ends of a typed or stored text, as the C locale counts it (space, tab, line
// ends, form feed, vertical tab): what an entry, a list item or a unit may carry around its words.

#include <string_view>

namespace strata {

inline constexpr std::string_view BLANKS = " \t\n\r\f\v";

// "  1000.5 \t" -> "1000.5"; a text of blanks alone -> "".
inline std::string_view trim_blanks(std::string_view text) {
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

}  // namespace strata
