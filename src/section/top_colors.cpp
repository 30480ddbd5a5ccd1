#include "section/top_colors.h"

#include <array>
#include <cstdint>
#include <string>

#include "section/top_aliases.h"

namespace strata {

namespace {

constexpr std::array<RgbColor, 12> PALETTE{{{0xd6, 0x27, 0x28},
                                            {0x1f, 0x77, 0xb4},
                                            {0x2c, 0xa0, 0x2c},
                                            {0xff, 0x7f, 0x0e},
                                            {0x94, 0x67, 0xbd},
                                            {0x8c, 0x56, 0x4b},
                                            {0xe3, 0x77, 0xc2},
                                            {0x17, 0xbe, 0xcf},
                                            {0xbc, 0xbd, 0x22},
                                            {0x00, 0x3f, 0x7f},
                                            {0x7f, 0x00, 0x3f},
                                            {0x00, 0x7f, 0x5f}}};

}  // namespace

std::span<const RgbColor> top_palette() {
    return PALETTE;
}

RgbColor top_color(std::string_view name) {
    constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ULL;
    constexpr std::uint64_t FNV_PRIME = 1099511628211ULL;
    std::uint64_t hash = FNV_OFFSET;
    for (const char c : name_key(name)) {
        hash = (hash ^ static_cast<unsigned char>(c)) * FNV_PRIME;
    }
    return PALETTE[hash % PALETTE.size()];
}

}  // namespace strata
