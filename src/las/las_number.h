#pragma once
// Numbers of LAS data rows as std::from_chars reads them, quicker for the plain decimals that make
// up nearly every log ("1071.8568", "-999.25", "2550").

#include <charconv>
#include <cstdint>

namespace strata {

// Exactly std::from_chars(begin, end, value) in its general format: the same double, the same
// stopping point and the same error. A plain decimal ("-"? digits, "." and digits optional) whose
// digits (at most 19, leading zeros counted) make an integer of at most 2^53 is converted directly:
// both that integer and the power of ten of its decimals are exact doubles, so the one division
// rounds as the decimal itself rounds. Anything else (exponents, more digits, inf, nan, no digits)
// is std::from_chars's.
inline std::from_chars_result las_from_chars(const char* begin, const char* end, double& value) {
    static constexpr double POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::uint64_t EXACT_LIMIT = std::uint64_t{1} << 53;
    constexpr long MOST_DIGITS = 19;  // no wrap-around of 64 bits
    static_assert(MOST_DIGITS <= 22, "the decimals are among the digits: 10^decimals is exact");
    const auto digit = [](char c) { return static_cast<unsigned>(c) - '0'; };

    const char* p = begin;
    const bool negative = p < end && *p == '-';
    p += negative ? 1 : 0;
    const char* const digits_begin = p;
    std::uint64_t digits = 0;
    while (p < end && digit(*p) <= 9) {
        digits = digits * 10 + digit(*p);
        ++p;
    }
    long count = p - digits_begin;
    long decimals = 0;
    if (p < end && *p == '.') {
        ++p;
        const char* const decimals_begin = p;
        while (p < end && digit(*p) <= 9) {
            digits = digits * 10 + digit(*p);
            ++p;
        }
        decimals = p - decimals_begin;
        count += decimals;
    }
    const bool exponent_may_follow = p < end && (*p == 'e' || *p == 'E');
    if (count == 0 || count > MOST_DIGITS || digits > EXACT_LIMIT || exponent_may_follow) {
        return std::from_chars(begin, end, value);
    }
    double magnitude = static_cast<double>(digits);
    if (decimals != 0) {
        magnitude /= POWERS_OF_TEN[decimals];
    }
    value = negative ? -magnitude : magnitude;
    return {p, std::errc{}};
}

}  // namespace strata
