/*
 * Trims and upper-cases UTF-8 cell text one code point at a time. Both operations handle ASCII
 * bytes directly and send longer sequences through decode, which moves the caller's index forward.
 * Trimming returns a view into the caller's buffer, so that buffer must outlive the result, while
 * upper-casing builds a new string.
 */
#include "csv_import/cell_text.h"

#include <cstdint>

#include "common/ascii_case.h"
#include "common/utf8.h"
#include "csv_import/letter_case.h"

namespace strata {

namespace {

// The code point starting at text[i] (valid UTF-8), moving i past it.
char32_t decode(std::string_view text, std::size_t& i) {
    if (const auto point = decode_utf8(text, i)) {
        return *point;
    }
    // Consuming one byte here keeps the loops that call decode moving forward.
    return static_cast<unsigned char>(text[i++]);  // not expected for validated text
}

bool is_white_space(char32_t c) {
    switch (c) {
        case 0x09:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x1C:
        case 0x1D:
        case 0x1E:
        case 0x1F:
        case 0x20:
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return c >= 0x2000 && c <= 0x200A;
    }
}

// Length in bytes of the white-space character that ends `text`, or 0.
std::size_t trailing_white_space(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    // Step back to the first byte of the last character.
    std::size_t start = text.size() - 1;
    // Continuation bytes have the form 10xxxxxx, and a UTF-8 character has at most four bytes, so
    // at most three steps back are needed. For "GR" plus a no-break space (47 52 C2 A0) start
    // moves from 3 to 2, and the result is 2 bytes.
    while (start > 0 && text.size() - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    std::size_t i = start;
    // The decoded character must reach the very end; otherwise a space followed by a stray
    // continuation byte would count as trailing white space.
    return is_white_space(decode(text, i)) && i == text.size() ? text.size() - start : 0;
}

}  // namespace

std::string_view trim_cell(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const auto c = static_cast<unsigned char>(text[begin]);
        if (c < 0x80) {
            if (!is_white_space(c)) {
                break;
            }
            ++begin;
            continue;
        }
        std::size_t next = begin;
        if (!is_white_space(decode(text, next))) {
            break;
        }
        begin = next;
    }
    // An all-white cell is already empty after this, and the loop below then ends at once because
    // trailing_white_space gives 0 for empty text.
    text.remove_prefix(begin);
    while (const std::size_t n = trailing_white_space(text)) {
        text.remove_suffix(n);
    }
    return text;
}

std::string UpperCase::operator()(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(ascii_upper(static_cast<char>(c)));
            ++i;
            continue;
        }
        // The mapped letter may take a different number of bytes, so it is appended to a new
        // string and not written in place.
        append_utf8(out, simple_upper_case(decode(text, i)));
    }
    return out;
}

}  // namespace strata
