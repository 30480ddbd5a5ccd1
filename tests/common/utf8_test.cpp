/*
 * Checks decode_utf8, append_utf8 and is_valid_utf8 against one another and against fixed byte
 * sequences. The decoder takes a position by reference and moves it only past a character it
 * accepts. The validator has to agree with it on every row of the table.
 */
#include "common/utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace strata {
namespace {

TEST(Utf8, DecodesWellFormedCharactersAndRefusesEveryOtherSequence) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<char32_t> code;  // nullopt: refused
    };
    const Case cases[] = {
        {"ASCII", "A", U'A'},
        {"two bytes", "\xC3\xA9", U'\u00E9'},
        {"three bytes", "\xE2\x82\xAC", U'\u20AC'},
        {"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600'},
        {"the last code point", "\xF4\x8F\xBF\xBF", U'\U0010FFFF'},
        {"an overlong '/'", "\xC0\xAF", std::nullopt},
        {"an overlong three-byte form", "\xE0\x80\xAF", std::nullopt},
        {"an overlong four-byte form", "\xF0\x80\x80\xAF", std::nullopt},
        {"a surrogate", "\xED\xA0\x80", std::nullopt},
        {"past U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
        {"a lead byte no character has", "\xF5\x80\x80\x80", std::nullopt},
        {"a lone continuation byte", "\x80", std::nullopt},
        {"a character cut short", "\xE2\x82", std::nullopt},
        {"a continuation byte missing", "\xE2\x28\xAC", std::nullopt},
    };
    for (const Case& c : cases) {
        std::size_t at = 0;
        EXPECT_EQ(decode_utf8(c.bytes, at), c.code) << c.name;
        // A refusal leaves the position where it was, so a caller that wants to go on past a bad
        // byte must advance it itself.
        EXPECT_EQ(at, c.code ? c.bytes.size() : 0u) << c.name;
        EXPECT_EQ(is_valid_utf8(c.bytes), c.code.has_value()) << c.name;
    }
}

TEST(Utf8, EncodingAtEveryLengthBoundaryDecodesBack) {
    // The values stand on both sides of each change of length: 7F and 80 for one and two bytes,
    // 7FF and 800 for two and three, FFFF and 10000 for three and four.
    for (const char32_t code :
         {U'\0', U'\x7F', U'\x80', U'\u07FF', U'\u0800', U'\uFFFF', U'\U00010000', U'\U0010FFFF'}) {
        std::string bytes;
        append_utf8(bytes, code);
        std::size_t at = 0;
        EXPECT_EQ(decode_utf8(bytes, at), code) << static_cast<unsigned>(code);
        EXPECT_EQ(at, bytes.size());
    }
}

TEST(Utf8, AFaultIsSeenWhereverItStandsAmongAsciiRuns) {
    EXPECT_TRUE(is_valid_utf8("plain ascii text that is longer than eight bytes"));
    EXPECT_TRUE(is_valid_utf8("\xD0\x9C\xD0\xB5\xD1\x82\xD1\x80"));  // Cyrillic
    EXPECT_FALSE(is_valid_utf8("abcdefgh\xB5"));
    // ASCII is skipped in blocks of 32 and 8 bytes: a character or a fault at any place is seen.
    for (std::size_t at = 0; at + 2 <= 72; ++at) {
        std::string text(72, 'x');
        text.replace(at, 2, "\xC2\xB5");
        EXPECT_TRUE(is_valid_utf8(text)) << at;
        // First C2 loses its continuation byte, then FF, which cannot occur in UTF-8, takes its
        // place.
        text[at + 1] = 'y';
        EXPECT_FALSE(is_valid_utf8(text)) << at;
        text[at] = '\xFF';
        EXPECT_FALSE(is_valid_utf8(text)) << at;
    }
}

}  // namespace
}  // namespace strata
