/*
 * Checks html_escape and xml_escape against literal expected text. The two agree on the five
 * markup characters and on well-formed UTF-8. They part on control characters and malformed bytes,
 * which html_escape passes through and xml_escape replaces with U+FFFD.
 */
#include "common/markup_escape.h"

#include <gtest/gtest.h>

#include <string>

namespace strata {
namespace {

TEST(MarkupEscape, BothEscapersShareOneTableSafeInTextAndInEitherAttributeQuote) {
    const std::string text = "A&B <\"1\"> 'x'";
    const std::string escaped = "A&amp;B &lt;&quot;1&quot;&gt; &#39;x&#39;";
    EXPECT_EQ(html_escape(text), escaped);
    EXPECT_EQ(xml_escape(text), escaped);
    EXPECT_EQ(html_escape(""), "");
}

TEST(MarkupEscape, HtmlKeepsEveryOtherByteXmlReplacesWhatXmlCannotCarry) {
    struct Case {
        const char* name;
        std::string text;
        std::string html;
        std::string xml;
    };
    // The length 7 keeps the embedded NUL in the string, and the literals are split so that \x01
    // does not take the following b as a hex digit. xml_escape replaces byte by byte: ED A0 80
    // gives three U+FFFD, while C3 followed by ( loses only the C3.
    const Case cases[] = {
        {"UTF-8", "\xC2\xB5s/ft \xE2\x84\xA6 \xF0\x9F\x98\x80",
         "\xC2\xB5s/ft \xE2\x84\xA6 \xF0\x9F\x98\x80",
         "\xC2\xB5s/ft \xE2\x84\xA6 \xF0\x9F\x98\x80"},
        {"tab and line ends", "a\tb\nc\rd", "a\tb\nc\rd", "a\tb\nc\rd"},
        {"control characters",
         std::string("a\x01"
                     "b\x7F"
                     "c\0d",
                     7),
         std::string("a\x01"
                     "b\x7F"
                     "c\0d",
                     7),
         "a\uFFFDb\uFFFDc\uFFFDd"},
        {"a lone byte and a character cut short", "b\xFF\xC3(", "b\xFF\xC3(", "b\uFFFD\uFFFD("},
        {"a surrogate, byte by byte", "\xED\xA0\x80", "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"a lead byte no character has", "\xF5\x80\x80", "\xF5\x80\x80", "\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(html_escape(c.text), c.html) << c.name;
        EXPECT_EQ(xml_escape(c.text), c.xml) << c.name;
    }
}

}  // namespace
}  // namespace strata
