/*
 * Decodes, validates and encodes UTF-8, with no state kept between calls. The decoder takes the
 * length and the smallest permitted code from the lead byte, gathers six bits from each following
 * byte and judges the value at the end. Validation skips runs of ASCII in blocks and hands the
 * rest to that decoder, so both accept the same sequences.
 */
#include "common/utf8.h"

#include <cstdint>
#include <cstring>

namespace strata {

std::optional<char32_t> decode_utf8(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Read without a bounds check: the caller must pass `at` below text.size().
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    int length = 0;
    char32_t code = 0;
    // The smallest code that needs this length; a lower result is an overlong form, as C0 AF gives
    // 0x2F, below 0x80.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        // A continuation byte (80 to BF) or F8 and above cannot start a character.
        return std::nullopt;
    }
    if (at + static_cast<std::size_t>(length) > text.size()) {
        return std::nullopt;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // E2 82 AC: 0x2 becomes 0x82, then 0x20AC.
        code = (code << 6) | (next & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    at += static_cast<std::size_t>(length);
    return code;
}

bool is_valid_utf8(std::string_view bytes) {
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080ULL;
    std::size_t at = 0;
    while (at < bytes.size()) {
        // ASCII bytes 32 and 8 at a time: the common case of well data.
        if (bytes.size() - at >= 32) {
            std::uint64_t blocks[4];
            std::memcpy(blocks, bytes.data() + at, sizeof blocks);
            // One test covers all 32 bytes, since a high bit in any block survives the OR.
            // Otherwise the 8-byte step is tried, then a single character.
            if (((blocks[0] | blocks[1] | blocks[2] | blocks[3]) & HIGH_BITS) == 0) {
                at += sizeof blocks;
                continue;
            }
        }
        if (bytes.size() - at >= 8) {
            std::uint64_t block;
            std::memcpy(&block, bytes.data() + at, sizeof block);
            if ((block & HIGH_BITS) == 0) {
                at += sizeof block;
                continue;
            }
        }
        if (!decode_utf8(bytes, at)) {
            return false;
        }
    }
    return true;
}

void append_utf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // U+00E9 gives C3 (0xC0 | 0x03) and A9 (0x80 | 0x29).
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace strata
