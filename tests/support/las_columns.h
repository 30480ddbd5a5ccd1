#pragma once
// The numbers of generated LAS data lines as logging companies write them: fixed decimals,
// right-aligned in a column. Plain C++, so the benchmarks' wells use it too.

#include <charconv>
#include <cstddef>
#include <string>

namespace strata::test_support {

// Appends `value` with `decimals` fixed decimals, right-aligned in `width` characters (a longer
// number is appended whole, unpadded).
inline void append_fixed(std::string& row, double value, int decimals, std::size_t width = 0) {
    char number[64];
    const char* const end =
        std::to_chars(number, number + sizeof number, value, std::chars_format::fixed, decimals)
            .ptr;
    const auto length = static_cast<std::size_t>(end - number);
    if (length < width) {
        row.append(width - length, ' ');
    }
    row.append(number, length);
}

}  // namespace strata::test_support
