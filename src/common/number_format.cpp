#include "number_format.h"

#include <array>
#include <cstdio>

namespace strata {

namespace {

std::string format_with(const char* conversion, int precision, double value) {
    std::array<char, 512> buffer{};
    const int written = std::snprintf(buffer.data(), buffer.size(), conversion, precision, value);
    if (written < 0) {
        return {};
    }
    if (static_cast<std::size_t>(written) < buffer.size()) {
        return {buffer.data(), static_cast<std::size_t>(written)};
    }
    // %f of a huge magnitude needs more than the stack buffer.
    std::string large(static_cast<std::size_t>(written) + 1, '\0');
    std::snprintf(large.data(), large.size(), conversion, precision, value);
    large.resize(static_cast<std::size_t>(written));
    return large;
}

}  // namespace

std::string format_depth(double value) { return format_general(value, 12); }

std::string format_general(double value, int precision) {
    return format_with("%.*g", precision, value);
}

std::string format_fixed(double value, int precision) {
    return format_with("%.*f", precision, value);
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
