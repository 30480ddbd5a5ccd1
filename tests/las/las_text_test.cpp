/*
 * Checks how raw LAS bytes become UTF-8 text and how the UTF-8 check judges very long input. The
 * first test walks a table pairing input bytes with the UTF-8 expected from them; its UTF-16
 * inputs are built unit by unit, so byte order and mark can be varied separately. The conversion
 * returns a view and takes a storage string from the caller, so each test keeps both the input and
 * the storage alive while it uses the view.
 */
#include "las/las_text.h"

#include <gtest/gtest.h>

#include <string>

namespace strata {
namespace {

// The bytes are written by hand, so the result does not depend on the machine's byte order: U+00B5
// gives B5 00 in little-endian order and 00 B5 in big-endian. The zero bytes are kept because the
// result is a std::string, not a C string.
std::string utf16(std::u16string_view text, bool big_endian, bool mark) {
    std::string bytes;
    if (mark) {
        bytes += big_endian ? "\xFE\xFF" : "\xFF\xFE";
    }
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += big_endian ? high : low;
        bytes += big_endian ? low : high;
    }
    return bytes;
}

struct EncodingCase {
    const char* name;
    std::string bytes;
    std::string utf8;
};

std::vector<EncodingCase> encoding_cases() {
    return {
        {"plain ASCII", "~V\r\nVERS. 2.0 :\r\n", "~V\r\nVERS. 2.0 :\r\n"},
        {"UTF-8 without mark", "UNIT.\xC2\xB5S/CM :", "UNIT.\xC2\xB5S/CM :"},
        {"UTF-8 with mark", "\xEF\xBB\xBF~V\n", "~V\n"},
        {"Latin-1 micro sign", "UNIT.\xB5S/CM :", "UNIT.\xC2\xB5S/CM :"},
        {"cp1252 euro and quotes", "\x80 \x93x\x94", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D"},
        {"cp1252 unassigned byte kept", "a\x81z", "a\xC2\x81z"},
        {"truncated UTF-8 is single-byte text", "caf\xC3", "caf\xC3\x83"},
        {"UTF-16 LE with mark", utf16(u"~V \u00B5\u0436", false, true), "~V \xC2\xB5\xD0\xB6"},
        {"UTF-16 BE with mark", utf16(u"~V \u00B5\u0436", true, true), "~V \xC2\xB5\xD0\xB6"},
        {"UTF-16 LE without mark", utf16(u"~VERSION INFORMATION\r\n", false, false),
         "~VERSION INFORMATION\r\n"},
        {"UTF-16 BE without mark", utf16(u"~VERSION INFORMATION\r\n", true, false),
         "~VERSION INFORMATION\r\n"},
        {"UTF-16 surrogate pair", utf16(u"~V \U0001F600", false, true), "~V \xF0\x9F\x98\x80"},
    };
}

TEST(LasText, EveryEncodingOfRealFilesBecomesUtf8) {
    for (const EncodingCase& c : encoding_cases()) {
        std::string storage;
        // The view is copied into a string while both the case's bytes and the storage still
        // exist.
        EXPECT_EQ(std::string(las_utf8_text(c.bytes, storage)), c.utf8) << c.name;
    }
}

TEST(LasText, Utf8TextIsViewedInPlaceWithoutACopy) {
    const std::string bytes = "\xEF\xBB\xBF~V\n1 2\n";
    std::string storage;
    const std::string_view text = las_utf8_text(bytes, storage);
    // The three bytes of the mark are skipped by moving the start of the view.
    EXPECT_EQ(text.data(), bytes.data() + 3);
    EXPECT_TRUE(storage.empty());
}

TEST(LasText, ALongTextIsJudgedAsAShortOneWhereverTheFaultStands) {
    // Long texts are checked in stretches of some megabytes on several threads: a character
    // across the cut between two stretches, and a fault at or near it, give the same verdict.
    constexpr std::size_t MEGABYTE = std::size_t{1} << 20;
    std::string text(24 * MEGABYTE, 'a');
    const std::size_t cut = 8 * MEGABYTE;
    struct Change {
        const char* name;
        std::size_t at;
        std::string bytes;
        bool valid;
    };
    // Every offset is counted from the cut at 8 MiB or from an end of the text. The four-byte
    // character at cut - 2, for instance, has two bytes on each side.
    const Change changes[] = {
        {"a four-byte character across the cut", cut - 2, "\xF0\x9F\x98\x80", true},
        {"a two-byte character just before the cut", cut - 2, "\xC2\xB5", true},
        {"a three-byte character just after the cut", cut, "\xE2\x82\xAC", true},
        {"a character cut short at the cut", cut - 1, "\xE2\x82", false},
        {"a lone continuation byte at the cut", cut, "\x80", false},
        {"continuation bytes running over the cut", cut - 1, "\x80\x80\x80", false},
        {"an overlong form across the cut", cut - 1, "\xC0\xAF", false},
        {"a surrogate late in the text", 20 * MEGABYTE + 5, "\xED\xA0\x80", false},
        {"a lead byte as the last byte", text.size() - 1, "\xC3", false},
    };
    EXPECT_TRUE(is_las_text_utf8(text));
    for (const Change& change : changes) {
        std::string changed = text;
        // As many bytes are replaced as are put in, so the length and the place of the cut stay
        // the same.
        changed.replace(change.at, change.bytes.size(), change.bytes);
        EXPECT_EQ(is_las_text_utf8(changed), change.valid) << change.name;
    }
}

}  // namespace
}  // namespace strata
