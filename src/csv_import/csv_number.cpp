/*
 * Parses one whole cell as a decimal number, or as a signed or unsigned "nan", "inf" or "infinity"
 * in either letter case. The sign is taken off first, the grammar is checked by hand, and only
 * then does from_chars compute the value. Numbers beyond the range of double become infinity or
 * zero, with decimal_magnitude deciding which. White space is not skipped, so a cell has to be
 * trimmed beforehand.
 */
#include "csv_import/csv_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "common/ascii_case.h"

namespace strata {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Rough decimal exponent of a well-formed unsigned number whose value from_chars could not
// represent: positive means too large (infinity), negative too small (zero).
long decimal_magnitude(std::string_view text) {
    long exponent = 0;
    const std::size_t e = text.find_first_of("eE");
    if (e != std::string_view::npos) {
        std::string_view digits = text.substr(e + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
            digits.remove_prefix(1);
        }
        for (const char c : digits) {
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000L);  // saturate
        }
        if (negative) {
            exponent = -exponent;
        }
        text = text.substr(0, e);
    }
    const std::size_t point = text.find('.');
    const std::size_t integer_digits = point == std::string_view::npos ? text.size() : point;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '.' && text[i] != '0') {
            // Power of ten of the first non-zero digit. "123e400" gives 400 + 2 = 402, too large;
            // "0.001e-400" gives -400 - 3 = -403, too small.
            const long position = i < integer_digits ? static_cast<long>(integer_digits - i) - 1
                                                     : -static_cast<long>(i - integer_digits);
            return exponent + position;
        }
    }
    // A mantissa of zeros has no leading digit; 0 is not positive, so the caller settles on zero.
    return 0;
}

}  // namespace

std::optional<double> parse_csv_number(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        // from_chars does not accept a leading '+', so the sign is removed here and applied at the
        // end. A second sign, as in "+-5", then fails for want of a digit.
        text.remove_prefix(1);
    }
    if (ascii_equal_ignoring_case(text, "nan")) {
        return negative ? -std::numeric_limits<double>::quiet_NaN()
                        : std::numeric_limits<double>::quiet_NaN();
    }
    if (ascii_equal_ignoring_case(text, "inf") || ascii_equal_ignoring_case(text, "infinity")) {
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    }

    // Check the grammar first; from_chars alone would accept a prefix ("1e" as 1).
    std::size_t i = 0;
    // Counted on both sides of the point together, so "5." and ".5" pass while "." and an empty
    // text do not.
    std::size_t mantissa_digits = 0;
    while (i < text.size() && is_digit(text[i])) {
        ++i;
        ++mantissa_digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) {
            ++i;
            ++mantissa_digits;
        }
    }
    if (mantissa_digits == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        std::size_t exponent_digits = 0;
        while (i < text.size() && is_digit(text[i])) {
            ++i;
            ++exponent_digits;
        }
        if (exponent_digits == 0) {
            return std::nullopt;
        }
    }
    // Anything left over rejects the cell, such as the comma in "1,5" or the x in "0x10".
    if (i != text.size()) {
        return std::nullopt;
    }

    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // On this error from_chars leaves `value` unchanged and does not say whether the number was
    // too large or too small, so the text itself is examined.
    if (error == std::errc::result_out_of_range) {
        value = decimal_magnitude(text) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    // Negating last also keeps the sign of the extremes: "-1e400" gives negative infinity and "-0"
    // gives negative zero.
    return negative ? -value : value;
}

}  // namespace strata
