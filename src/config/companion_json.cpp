/*
 * Turns a JSON value into the text of a companion file and turns such text back into a value.
 * Writing walks the value recursively and appends to one string, passing the indent down and
 * escaping strings to ASCII. Reading tests the bytes for a byte-order mark, for UTF-8 and for
 * nesting depth, in that order, and only then hands them to the library parser. The parser's
 * syntax and number-range exceptions become UserError sentences, with a line and column computed
 * from a byte offset where one can be found. No state is kept between calls.
 */
#include "config/companion_json.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/user_error.h"
#include "common/utf8.h"
#include "config/json_double.h"

namespace strata {

namespace {

void append_u_escape(std::string& out, unsigned unit) {
    static constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) {
        out += kHex[(unit >> shift) & 0xF];
    }
}

// A JSON string in ASCII only: the two-character escapes where JSON has them, \u with lower-case
// hexadecimal for everything else outside printable ASCII, surrogate pairs beyond U+FFFF.
void append_string(std::string& out, std::string_view text) {
    out += '"';
    std::size_t at = 0;
    while (at < text.size()) {
        // The loop has no increment of its own: decode_utf8 moves `at` past the character it read.
        const auto code = decode_utf8(text, at);
        if (!code) {
            // Writing a replacement character would save a name that no longer matches the well.
            throw UserError(
                "The plot settings cannot be saved: one of their texts is not valid UTF-8.");
        }
        switch (*code) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // 0x7F is a control character, so the range stops just below it and it is escaped
                // like those under 0x20.
                if (*code >= 0x20 && *code < 0x7F) {
                    out += static_cast<char>(*code);
                } else if (*code <= 0xFFFF) {
                    append_u_escape(out, static_cast<unsigned>(*code));
                } else {
                    const char32_t v = *code - 0x10000;
                    append_u_escape(out, static_cast<unsigned>(0xD800 + (v >> 10)));
                    append_u_escape(out, static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
                }
        }
    }
    out += '"';
}

// `indent` is the column of the line on which the value starts. The caller has already written
// that line's spaces and any key, so only members (at indent + 4) and the closing bracket (at
// indent) are padded here. Each nesting level costs one recursive call.
void append_value(std::string& out, const CompanionJson& value, std::size_t indent) {
    switch (value.type()) {
        case CompanionJson::value_t::object: {
            if (value.empty()) {
                out += "{}";
                return;
            }
            out += "{\n";
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) {
                    out += ",\n";
                }
                first = false;
                out.append(indent + 4, ' ');
                append_string(out, key);
                out += ": ";
                append_value(out, member, indent + 4);
            }
            out += '\n';
            out.append(indent, ' ');
            out += '}';
            return;
        }
        case CompanionJson::value_t::array: {
            if (value.empty()) {
                out += "[]";
                return;
            }
            out += "[\n";
            bool first = true;
            for (const auto& element : value) {
                if (!first) {
                    out += ",\n";
                }
                first = false;
                out.append(indent + 4, ' ');
                append_value(out, element, indent + 4);
            }
            out += '\n';
            out.append(indent, ' ');
            out += ']';
            return;
        }
        case CompanionJson::value_t::string:
            append_string(out, value.get_ref<const std::string&>());
            return;
        case CompanionJson::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            return;
        case CompanionJson::value_t::number_integer:
            out += std::to_string(value.get<std::int64_t>());
            return;
        // Kept apart from the signed case because values above the int64 maximum exist only as
        // unsigned and would turn negative if read as signed.
        case CompanionJson::value_t::number_unsigned:
            out += std::to_string(value.get<std::uint64_t>());
            return;
        case CompanionJson::value_t::number_float:
            out += json_double_text(value.get<double>());
            return;
        case CompanionJson::value_t::null:
        case CompanionJson::value_t::binary:
        case CompanionJson::value_t::discarded:
            out += "null";
            return;
    }
}

// How deeply arrays and objects nest outside strings; counting stops once it exceeds `limit`.
std::size_t nesting_depth(std::string_view bytes, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool in_string = false;
    bool escaped = false;
    // Brackets inside strings must not count, and an escaped quote must not end a string. In
    // ["a]", {"b": 1}] the first ] is skipped and the result is 2.
    for (const char c : bytes) {
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) {
                return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The test for depth > 0 keeps an unmatched closing bracket from wrapping the unsigned
            // counter; the parser is left to report it.
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::string companion_json_text(const CompanionJson& data) {
    std::string out;
    append_value(out, data, 0);
    out += '\n';
    return out;
}

TextPosition text_position(std::string_view bytes, std::size_t offset) {
    TextPosition position;
    const std::size_t end = std::min(offset, bytes.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (bytes[i] == '\n') {
            ++position.line;
            position.column = 1;
        } else {
            ++position.column;
        }
    }
    return position;
}

CompanionJson parse_companion_json(std::string_view bytes, const std::filesystem::path& path) {
    return parse_json_text(bytes, "Companion JSON file " + path.string());
}

CompanionJson parse_json_text(std::string_view bytes, const std::string& name) {
    // This test has to come before the UTF-8 test, because the mark is itself valid UTF-8. On
    // input shorter than three bytes substr returns what there is.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        throw UserError(name + " begins with a byte-order mark; save it as UTF-8 without BOM.");
    }
    if (!is_valid_utf8(bytes)) {
        throw UserError(name + " is not UTF-8 text; save it as UTF-8 without BOM.");
    }
    if (nesting_depth(bytes, MAX_JSON_NESTING) > MAX_JSON_NESTING) {
        throw UserError(name +
                        " is not a plot configuration: its JSON values are nested more than " +
                        std::to_string(MAX_JSON_NESTING) + " levels deep.");
    }
    try {
        return CompanionJson::parse(bytes);
    } catch (const CompanionJson::out_of_range& error) {
        // A number beyond the range of a double ("1e999"): the library names its text.
        const std::string_view what = error.what();
        const std::size_t open = what.find('\'');
        const std::size_t close = what.rfind('\'');
        // With no quote both positions are npos, and with a single quote they are equal, so `open
        // < close` holds only when there is quoted text to look for.
        const std::size_t offset = open < close
                                       ? bytes.find(what.substr(open + 1, close - open - 1))
                                       : std::string_view::npos;
        if (offset == std::string_view::npos) {
            throw UserError(name + " is not valid JSON: it holds a number too large to read.");
        }
        const TextPosition at = text_position(bytes, offset);
        throw UserError(name + " is not valid JSON: the number at line " + std::to_string(at.line) +
                        ", column " + std::to_string(at.column) + " is too large to read.");
    } catch (const CompanionJson::parse_error& error) {
        // The parser counts the offending byte from 1; report where the text stops being JSON.
        const std::size_t offset = error.byte > 0 ? error.byte - 1 : 0;
        const TextPosition at = text_position(bytes, offset);
        // Must precede the test for a premature end, which an empty file could also meet. A file
        // of white space alone counts as empty too.
        if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos) {
            throw UserError(name + " is not valid JSON: the file is empty.");
        }
        if (offset >= bytes.size()) {
            throw UserError(name +
                            " is not valid JSON: the text ends before the JSON value is complete.");
        }
        throw UserError(name + " is not valid JSON: unexpected text at line " +
                        std::to_string(at.line) + ", column " + std::to_string(at.column) + ".");
    }
}

}  // namespace strata
