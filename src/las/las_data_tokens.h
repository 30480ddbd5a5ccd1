#pragma once
// The pieces of a LAS data row: its blanks and line ends, its tokens, and the spellings of its
// values (numbers, the missing-value spellings of real files). The row reader cuts lines with
// these; nothing here knows curves or stations.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace strata::las_data {

inline bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}
inline bool is_eol(char c) {
    return c == '\n' || c == '\r';
}
inline bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The first line end ('\n' or '\r') in [p, end), or end: eight bytes at a time while none is among
// them, since a data row is mostly digits.
inline const char* find_line_end(const char* p, const char* const end) {
    constexpr std::uint64_t ONES = 0x0101010101010101;
    constexpr std::uint64_t HIGHS = 0x8080808080808080;
    const auto has_zero_byte = [](std::uint64_t word) { return (word - ONES) & ~word & HIGHS; };
    while (end - p >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        if (has_zero_byte(word ^ (ONES * '\n')) != 0 || has_zero_byte(word ^ (ONES * '\r')) != 0) {
            break;
        }
        p += 8;
    }
    while (p < end && !is_eol(*p)) {
        ++p;
    }
    return p;
}

// Past the line end at `p` (CR LF, LF or CR); `p` itself at the end of the text.
inline const char* after_line_end(const char* p, const char* const end) {
    if (p == end) {
        return p;
    }
    return p + ((*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1);
}

// A field of a row: its text without quotes, and whether it was quoted (quoted text is no number).
struct Token {
    std::string_view text;
    bool quoted = false;
};

// Splits one line into tokens: blank-separated when `separator` is '\0', else fields between
// separators (',' or TAB), trimmed and possibly empty. A token that starts with a quote runs to
// the matching quote. `tokens` is cleared first (its room is kept for the next line).
void tokenize_line(std::string_view line, char separator, std::vector<Token>& tokens);

// Whether `text` is one or more of `c` and nothing else.
bool all_of_char(std::string_view text, char c);

// The spellings real files use for a missing value: empty, NaN, (null), ERR, dashes, a run of
// asterisks (a field overflowed by its writer) and the C runtime's "-1.#IND", "-1.#QNAN", "1.#INF".
bool is_missing_spelling(std::string_view t);

// A whole token as a number: from_chars, plus a leading '+' and Fortran's "1.5D+03"; a number
// beyond a double's range reads as the infinity or zero it rounds to.
bool parse_number(std::string_view t, double& value);

// "-999.25-999.25" -> two numbers in `pieces`; false unless every piece is a whole number.
bool split_run_together(std::string_view t, std::vector<double>& pieces);

// A token from the file as a message shows it, printable, and cut to its first 40 characters.
std::string shown_token(std::string_view t);

// "1 value", "3 values".
std::string plural(std::size_t n, const char* word);

}  // namespace strata::las_data
