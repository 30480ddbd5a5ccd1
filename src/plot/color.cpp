/*
 * Looks a colour string up in a fixed name table and, when no name matches, reads it as a grey
 * level. Either way the result is an opaque Color with channels from 0 to 1.
 */
#include <array>
#include <charconv>
#include <stdexcept>
#include <string_view>

#include "plot/figure.h"

namespace strata::plot {

namespace {

struct NamedColor {
    std::string_view name;
    int r, g, b;
};

// CSS values of the named colours the logs use.
constexpr std::array<NamedColor, 9> kNamed = {{{"blue", 0x00, 0x00, 0xFF},
                                               {"orange", 0xFF, 0xA5, 0x00},
                                               {"green", 0x00, 0x80, 0x00},
                                               {"red", 0xFF, 0x00, 0x00},
                                               {"purple", 0x80, 0x00, 0x80},
                                               {"brown", 0xA5, 0x2A, 0x2A},
                                               {"darkblue", 0x00, 0x00, 0x8B},
                                               {"black", 0x00, 0x00, 0x00},
                                               {"white", 0xFF, 0xFF, 0xFF}}};

}  // namespace

// Names match exactly, so "Red" is no name and, being no number either, throws.
Color Color::parse(const std::string& css) {
    for (const NamedColor& named : kNamed) {
        if (css == named.name) {
            return {named.r / 255.0, named.g / 255.0, named.b / 255.0, 1.0};
        }
    }
    double level = 0.0;
    const char* end = css.data() + css.size();
    const auto [ptr, ec] = std::from_chars(css.data(), end, level);
    // ptr == end rejects trailing text such as "0.5x", and the range test also rejects NaN. "0.55"
    // passes and gives 0.55 in all three channels.
    if (!css.empty() && ec == std::errc() && ptr == end && level >= 0.0 && level <= 1.0) {
        return grey(level);
    }
    throw std::invalid_argument("Unknown colour '" + css + "'.");
}

}  // namespace strata::plot
