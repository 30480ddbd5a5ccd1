#include "csv_import/letter_case.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace strata {
namespace {

std::string hex(char32_t point) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(point));
    return text;
}

TEST(SimpleUpperCase, MapsTheLettersOfEveryScriptThatHasCase) {
    const std::pair<char32_t, char32_t> cases[] = {
        {U'a', U'A'},
        {U'z', U'Z'},
        {U'\u00e9', U'\u00c9'},  // é É
        {U'\u00ff', U'\u0178'},  // ÿ Ÿ
        {U'\u00b5', U'\u039c'},  // micro sign, Greek Mu
        {U'\u0101', U'\u0100'},  // ā Ā
        {U'\u0131', U'I'},       // dotless ı
        {U'\u017f', U'S'},       // long s
        {U'\u01c6', U'\u01c4'},
        {U'\u01c5', U'\u01c4'},  // dž, Dž: DŽ
        {U'\u0253', U'\u0181'},  // ɓ Ɓ
        {U'\u03b3', U'\u0393'},
        {U'\u03c2', U'\u03a3'},  // γ Γ, final ς Σ
        {U'\u03ac', U'\u0386'},  // ά Ά
        {U'\u1f00', U'\u1f08'},
        {U'\u1fb3', U'\u1fbc'},  // ἀ Ἀ, ᾳ ᾼ
        {U'\u0436', U'\u0416'},
        {U'\u0451', U'\u0401'},  // ж Ж, ё Ё
        {U'\u0463', U'\u0462'},
        {U'\u0511', U'\u0510'},  // ѣ Ѣ, ԑ Ԑ
        {U'\u0561', U'\u0531'},  // Armenian ա Ա
        {U'\u10d0', U'\u1c90'},  // Georgian ა Ა
        {U'\u1e81', U'\u1e80'},
        {U'\u1ef9', U'\u1ef8'},          // ẁ Ẁ, ỹ Ỹ
        {U'\u24d0', U'\u24b6'},          // circled a
        {U'\uab70', U'\u13a0'},          // Cherokee
        {U'\uff41', U'\uff21'},          // fullwidth a
        {U'\U00010428', U'\U00010400'},  // Deseret
        // Not letters with a one-character upper case: they stay.
        {U'\u00df', U'\u00df'},
        {U'\u0149', U'\u0149'},  // ß, ŉ
        {U'A', U'A'},
        {U'5', U'5'},
        {U'_', U'_'},
        {U'\u00d7', U'\u00d7'},
        {U'\u00f7', U'\u00f7'},  // × ÷
        {U'\u0100', U'\u0100'},
        {U'\u0416', U'\u0416'},  // already upper
        {U'\u4e95', U'\u4e95'},
        {U'\U0001f600', U'\U0001f600'},  // CJK, emoji
    };
    for (const auto& [letter, upper] : cases) {
        EXPECT_EQ(hex(simple_upper_case(letter)), hex(upper)) << hex(letter);
    }
}

TEST(SimpleUpperCase, CoversEveryOneToOneMappingOfUnicodeFourteenAndIsStable) {
    int mapped = 0;
    for (char32_t point = 0; point < 0x110000; ++point) {
        const char32_t upper = simple_upper_case(point);
        if (upper != point) {
            ++mapped;
            // An upper-case letter is its own upper case.
            EXPECT_EQ(simple_upper_case(upper), upper) << hex(point);
        }
    }
    EXPECT_EQ(mapped, 26 + 1424);
}

}  // namespace
}  // namespace strata
