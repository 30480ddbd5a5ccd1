#include "common/number_format.h"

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

}  // namespace

std::string format_depth(double value) {
    return format_general(value, 12);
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
