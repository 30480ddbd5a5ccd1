#include "common/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace strata {

namespace {

// std::to_chars with a format and a precision writes as printf does in the C locale, whatever
// locale the process runs in (a desktop in German would otherwise get "1000,5").
std::string format_with(std::chars_format format, int precision, double value) {
    std::array<char, 128> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    if (error == std::errc{}) {
        return {buffer.data(), end};
    }
    // Only %f of a huge magnitude needs more room than the stack buffer.
    std::string large(400 + static_cast<std::size_t>(precision), '\0');
    const auto [large_end, large_error] =
        std::to_chars(large.data(), large.data() + large.size(), value, format, precision);
    large.resize(large_error == std::errc{} ? static_cast<std::size_t>(large_end - large.data())
                                            : 0);
    return large;
}

bool reads_back_as(const std::string& text, double value) {
    double read = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    return error == std::errc{} && end == text.data() + text.size() && read == value;
}

// The decimal exponent of |value| once rounded to twelve significant digits (9999.99999999999
// counts as 1e+04).
int twelve_digit_exponent(double value) {
    const std::string text = format_with(std::chars_format::scientific, 11, std::fabs(value));
    const auto mark = text.find('e');
    int exponent = 0;
    std::from_chars(text.data() + mark + 1 + (text[mark + 1] == '+' ? 1 : 0),
                    text.data() + text.size(), exponent);
    return exponent;
}

}  // namespace

std::string format_depth(double value) {
    return format_general(value, 12);
}

std::string format_exact_depth(double value) {
    if (!std::isfinite(value)) {
        return format_depth(value);
    }
    // %.17g always reads back; below it, the first precision from twelve on that does.
    constexpr int ROUND_TRIP_DIGITS = 17;
    for (int precision = 12; precision < ROUND_TRIP_DIGITS; ++precision) {
        std::string text = format_general(value, precision);
        if (reads_back_as(text, value)) {
            return text;
        }
    }
    return format_general(value, ROUND_TRIP_DIGITS);
}

std::string format_depth_difference(double minuend, double subtrahend) {
    const double difference = minuend - subtrahend;
    const double larger = std::max(std::fabs(minuend), std::fabs(subtrahend));
    if (difference == 0.0 || !std::isfinite(difference) || !std::isfinite(larger)) {
        return format_depth(difference == 0.0 ? 0.0 : difference);
    }
    // Below the operands' twelfth significant digit, the precision every depth is shown with,
    // the difference holds the noise of their binary form (2500.1 - 2500 is 0.09999999999990905).
    const int decimals = 11 - twelve_digit_exponent(larger);
    double rounded = 0.0;
    if (decimals >= 0) {
        // The fixed text is rounded exactly in decimal; reading it back gives the nearest double.
        const std::string text = format_fixed(difference, decimals);
        std::from_chars(text.data(), text.data() + text.size(), rounded);
    } else {
        const double unit = std::pow(10.0, -decimals);
        rounded = std::round(difference / unit) * unit;
    }
    return format_depth(rounded == 0.0 ? 0.0 : rounded);
}

std::string format_general(double value, int precision) {
    return format_with(std::chars_format::general, precision, value);
}

std::string format_fixed(double value, int precision) {
    return format_with(std::chars_format::fixed, precision, value);
}

std::string quoted(std::string_view text) {
    std::string result;
    result.reserve(text.size() + 2);
    result += '\'';
    result += text;
    result += '\'';
    return result;
}

}  // namespace strata
