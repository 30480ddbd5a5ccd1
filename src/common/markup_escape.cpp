/*
 * Escapes text for markup through one per-character table: the HTML form feeds it every byte,
 * while the XML form decodes UTF-8 first, copies longer characters whole and sends only permitted
 * ASCII to the table.
 */
#include "common/markup_escape.h"

#include "common/utf8.h"

namespace strata {

namespace {

void append_escaped(std::string& out, char c) {
    switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
    }
}

}  // namespace

std::string html_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        append_escaped(out, c);
    }
    return out;
}

std::string xml_escape(std::string_view text) {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        // Decoding moves `at` past the character, so its start is kept to copy all its bytes:
        // "\xC3\xA9" at 0 leaves `at` at 2, and two bytes are appended.
        const std::size_t start = at;
        const auto code = decode_utf8(text, at);
        if (!code) {
            out += kReplacement;  // one for each byte of a malformed sequence
            // A failed decode leaves `at` unmoved; without this step the loop would never end.
            ++at;
        } else if (*code >= 0x80) {
            out.append(text, start, at - start);
        } else if ((*code < 0x20 && *code != '\t' && *code != '\n' && *code != '\r') ||
                   *code == 0x7F) {
            out += kReplacement;
        } else {
            append_escaped(out, static_cast<char>(*code));
        }
    }
    return out;
}

}  // namespace strata
