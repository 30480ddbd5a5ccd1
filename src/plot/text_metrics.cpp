#include "plot/text_metrics.h"

#include <array>
#include <cstdint>

namespace strata::plot {

namespace {

constexpr double kUnitsPerEm = 2048.0;
constexpr int kFallbackAdvance = 1139;   // a digit
constexpr double kAscentUnits = 1484.0;  // top of "l"
constexpr double kDescentUnits = 425.0;  // bottom of "p"

// Advance widths of the characters 32..126, in font units.
constexpr std::array<std::uint16_t, 95> kRegular = {
    569,  569,  727,  1139, 1139, 1821, 1366, 391,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569,  569,  1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569,  569,  569,  961,  1139,
    682,  1139, 1139, 1024, 1139, 1139, 569,  1139, 1139, 455,  455,  1024, 455,  1706, 1139, 1139,
    1139, 1139, 682,  1024, 569,  1139, 1024, 1479, 1024, 1024, 1024, 684,  532,  684,  1196};
constexpr std::array<std::uint16_t, 95> kBold = {
    569,  682,  971,  1139, 1139, 1821, 1479, 487,  682,  682,  797,  1196, 569,  682,  569,  569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 682,  682,  1196, 1196, 1196, 1251,
    1997, 1479, 1479, 1479, 1479, 1366, 1251, 1593, 1479, 569,  1139, 1479, 1251, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 682,  569,  682,  1196, 1139,
    682,  1139, 1251, 1139, 1251, 1139, 682,  1251, 1251, 569,  569,  1139, 569,  1821, 1251, 1251,
    1251, 1251, 797,  1139, 682,  1251, 1139, 1593, 1139, 1139, 1024, 797,  573,  797,  1196};

}  // namespace

// Regular "Ab" at 10 pt is 1366 + 1139 = 2505 units, so 2505 / 2048 * 10 = 12.23 pt. An empty text
// has width 0.
double liberation_sans_width_pt(const std::string& text, const Font& font) {
    const auto& table = font.bold ? kBold : kRegular;
    long units = 0;
    for (unsigned char ch : text) {
        if ((ch & 0xC0) == 0x80) {
            continue;  // continuation byte of a multi-byte character
        }
        // The range test keeps the index within the 95 entries. Control characters and the lead
        // byte of a multi-byte character take the fallback, so a two-byte letter counts once, as
        // 1139.
        units += (ch >= 32 && ch <= 126) ? table[ch - 32] : kFallbackAdvance;
    }
    return static_cast<double>(units) / kUnitsPerEm * font.size_pt;
}

// Both extents are positive distances from the baseline, about 7.25 pt and 2.08 pt at 10 pt; bold
// makes no difference.
FontMetrics liberation_sans_metrics(const Font& font) {
    return {kAscentUnits / kUnitsPerEm * font.size_pt, kDescentUnits / kUnitsPerEm * font.size_pt};
}

std::string ellipsised(const std::string& text, const Font& font, double room_pt) {
    if (liberation_sans_width_pt(text, font) <= room_pt) {
        return text;
    }
    std::string cut = text;
    while (!cut.empty() && liberation_sans_width_pt(cut, font) + font.size_pt > room_pt) {
        while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) {
            cut.pop_back();  // the continuation bytes of the last character
        }
        if (!cut.empty()) {
            cut.pop_back();  // and its first byte
        }
    }
    return cut + "\u2026";
}

}  // namespace strata::plot
