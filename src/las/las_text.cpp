#include "las/las_text.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/utf8.h"
#include "las/las_threads.h"

namespace strata {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; its five unassigned bytes keep their
// Latin-1 (C1 control) meaning so that no byte is lost.
constexpr std::uint16_t CP1252_HIGH[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::string cp1252_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else if (b < 0xA0) {
            append_utf8(out, CP1252_HIGH[b - 0x80]);
        } else {
            append_utf8(out, b);
        }
    }
    return out;
}

std::string utf16_to_utf8(std::string_view bytes, bool big_endian) {
    std::string out;
    out.reserve(bytes.size() / 2 + 16);
    const auto unit_at = [&](std::size_t i) -> std::uint32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return big_endian ? (a << 8 | b) : (b << 8 | a);
    };
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        std::uint32_t unit = unit_at(i);
        i += 2;
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < bytes.size()) {
            const std::uint32_t low = unit_at(i);
            if (low >= 0xDC00 && low < 0xE000) {
                i += 2;
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            } else {
                unit = 0xFFFD;
            }
        } else if (unit >= 0xD800 && unit < 0xE000) {
            unit = 0xFFFD;  // an unpaired surrogate
        }
        append_utf8(out, unit);
    }
    return out;
}

bool starts_with(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

// Unmarked UTF-16: LAS text is ASCII at its start, so every other byte of the first few
// characters is zero. Text never holds zero bytes otherwise.
int unmarked_utf16(std::string_view bytes) {
    if (bytes.size() < 4) {
        return 0;
    }
    const std::size_t n = std::min<std::size_t>(bytes.size() & ~std::size_t{1}, 64);
    int even_zero = 0;
    int odd_zero = 0;
    for (std::size_t i = 0; i < n; i += 2) {
        even_zero += bytes[i] == '\0';
        odd_zero += bytes[i + 1] == '\0';
    }
    const int pairs = static_cast<int>(n / 2);
    if (odd_zero * 4 >= pairs * 3 && even_zero == 0) {
        return 1;  // little endian: "~\0V\0"
    }
    if (even_zero * 4 >= pairs * 3 && odd_zero == 0) {
        return 2;  // big endian: "\0~\0V"
    }
    return 0;
}

constexpr std::size_t PIECE = std::size_t{8} << 20;  // a stretch checked on one thread

bool is_continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

bool is_las_text_utf8(std::string_view bytes) {
    const unsigned threads =
        static_cast<unsigned>(std::min<std::size_t>(processor_count(), bytes.size() / PIECE));
    if (threads < 2) {
        return is_valid_utf8(bytes);
    }
    // Stretches cut before a byte that starts a character (or stands alone): a character never
    // spans two of them, and a broken one breaks the stretch that holds its start.
    std::vector<std::string_view> stretches;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        std::size_t end = std::min(bytes.size(), begin + PIECE);
        while (end < bytes.size() && is_continuation(bytes[end])) {
            ++end;
        }
        stretches.push_back(bytes.substr(begin, end - begin));
        begin = end;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> valid{true};
    run_on_threads(threads, [&](unsigned) {
        for (std::size_t i = next++; i < stretches.size() && valid; i = next++) {
            if (!is_valid_utf8(stretches[i])) {
                valid = false;
            }
        }
    });
    return valid;
}

std::string_view las_utf8_text(std::string_view bytes, std::string& storage) {
    if (starts_with(bytes, "\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
    } else if (starts_with(bytes, "\xFF\xFE")) {
        storage = utf16_to_utf8(bytes.substr(2), false);
        return storage;
    } else if (starts_with(bytes, "\xFE\xFF")) {
        storage = utf16_to_utf8(bytes.substr(2), true);
        return storage;
    } else if (const int utf16 = unmarked_utf16(bytes); utf16 != 0) {
        storage = utf16_to_utf8(bytes, utf16 == 2);
        return storage;
    }
    if (is_las_text_utf8(bytes)) {
        return bytes;
    }
    storage = cp1252_to_utf8(bytes);
    return storage;
}

}  // namespace strata
