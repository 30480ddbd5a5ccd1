#pragma once
// Text quoted from a file into a message: control characters show as '?', since a NUL would cut
// the sentence short and a line end or escape sequence would garble the terminal or dialog.

#include <string>
#include <string_view>

namespace strata {

// "GR\tAPI" -> "GR?API"; every byte from 0x20 up (UTF-8 included) except DEL is kept.
inline std::string printable(std::string_view text) {
    std::string shown(text);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = '?';
        }
    }
    return shown;
}

}  // namespace strata
