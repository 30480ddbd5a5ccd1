#pragma once
// Texts from the well, the settings or the caller placed into HTML and SVG, in element text and in
// attribute values alike (quoted with " or with '): one table of character references for both.

#include <string>
#include <string_view>

namespace strata {

// & < > " ' become &amp; &lt; &gt; &quot; &#39;; every other byte is kept (UTF-8 passes through).
// "A&B 'x'" -> "A&amp;B &#39;x&#39;".
std::string html_escape(std::string_view text);

// html_escape for an XML document such as SVG, which cannot carry every character even as a
// reference: control characters other than tab, line feed and carriage return, and each byte of a
// malformed UTF-8 sequence, become U+FFFD. "a\x01b" -> "a\uFFFDb".
std::string xml_escape(std::string_view text);

}  // namespace strata
