#pragma once
// ASCII letter case: file keywords, mnemonics, unit names and file extensions compare without
// regard to case the same way on every machine, whatever the locale. Bytes outside A-Z and a-z
// (UTF-8 included) are kept as they are.

#include <string>
#include <string_view>

namespace strata {

constexpr char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char ascii_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// "Gr.Las" -> "gr.las".
inline std::string ascii_lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = ascii_lower(c);
    }
    return result;
}

// "dept" -> "DEPT".
inline std::string ascii_upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = ascii_upper(c);
    }
    return result;
}

// True when `a` and `b` differ at most in the case of ASCII letters: ("NULL", "null") -> true.
constexpr bool ascii_equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower(a[i]) != ascii_lower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace strata
