/*
 * Finds a finished PDF's catalog from the end of the file and returns the bytes that give it a new
 * version. The last startxref leads to the cross-reference table, the trailer before it names the
 * catalog object, and the table gives that object's offset. The file is reached only through the
 * `read` callback and nothing is written here, so the caller must append the result at exactly
 * `size`, on which the offsets inside it are based. Any structure that does not match ends in
 * std::logic_error.
 */
#include "plot/pdf_print_scaling.h"

#include <cstdio>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string_view>

namespace strata::plot {

namespace {

// Both the last trailer dictionary and startxref must lie within this many bytes of the end, as
// they are searched for nowhere else.
constexpr std::size_t kTailBytes = 4096;
constexpr std::size_t kChunkBytes = 4096;
constexpr std::size_t kMaxCatalogBytes = 1 << 20;
constexpr std::size_t kXrefEntryBytes = 20;  // fixed by the file format
// Bounds the walk over a damaged table whose bytes keep parsing as subsection heads.
constexpr int kMaxXrefSubsections = 1 << 20;

[[noreturn]] void malformed(const std::string& what) {
    throw std::logic_error("The PDF written has no " + what + " where it should be.");
}

// The six characters PDF counts as white space, NUL included.
bool is_space(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

std::size_t skip_space(std::string_view text, std::size_t at) {
    while (at < text.size() && is_space(text[at])) {
        ++at;
    }
    return at;
}

// The unsigned whole number after any white space at `at`; `at` moves past it.
std::optional<std::uint64_t> number_at(std::string_view text, std::size_t& at) {
    at = skip_space(text, at);
    const std::size_t start = at;
    std::uint64_t value = 0;
    // Nineteen digits always fit in 64 bits, so `value` cannot overflow; in a longer run `at`
    // stops at the twentieth digit.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 19) {
        value = value * 10 + static_cast<std::uint64_t>(text[at] - '0');
        ++at;
    }
    if (at == start) {
        return std::nullopt;
    }
    return value;
}

// One past the ">>" that closes the dictionary opened by the "<<" at `open`: nested dictionaries,
// strings (which may hold brackets) and comments are stepped over. npos when it is not closed.
std::size_t dictionary_end(std::string_view text, std::size_t open) {
    int depth = 0;
    std::size_t i = open;
    while (i < text.size()) {
        // Tested before the single '<' below, which would otherwise take a nested dictionary for a
        // hex string.
        if (text.compare(i, 2, "<<") == 0) {
            ++depth;
            i += 2;
        } else if (text.compare(i, 2, ">>") == 0) {
            i += 2;
            if (--depth == 0) {
                return i;
            }
        } else if (text[i] == '(') {
            // Balanced parentheses may stand unescaped in a string: "(a(b)c)" counts 1, 2, 1, 0
            // and ends at the last one. A backslash hides the character after it, so "\)" closes
            // nothing.
            int parens = 0;
            for (; i < text.size(); ++i) {
                if (text[i] == '\\') {
                    ++i;
                } else if (text[i] == '(') {
                    ++parens;
                } else if (text[i] == ')' && --parens == 0) {
                    break;
                }
            }
            ++i;
        } else if (text[i] == '<') {
            // Stepping over the whole hex string keeps its '>' from pairing with the dictionary's
            // own: in "<41>>>" the last two characters close the dictionary.
            const std::size_t close = text.find('>', i);
            if (close == std::string_view::npos) {
                return close;
            }
            i = close + 1;
        } else if (text[i] == '%') {
            while (i < text.size() && text[i] != '\n' && text[i] != '\r') {
                ++i;
            }
        } else {
            ++i;
        }
    }
    return std::string_view::npos;
}

// The text between the "<<" at or after `from` and its ">>".
std::string dictionary_body(std::string_view text, std::size_t from, const std::string& what) {
    const std::size_t open = text.find("<<", from);
    if (open == std::string_view::npos) {
        malformed(what);
    }
    const std::size_t end = dictionary_end(text, open);
    if (end == std::string_view::npos) {
        malformed(what);
    }
    // For "<<ab>>" at 0 `end` is 6, which leaves the 2 characters from position 2.
    return std::string(text.substr(open + 2, end - 2 - (open + 2)));
}

// The byte offset of object `number` in the cross-reference table at `xref_offset`.
std::uint64_t object_offset(const PdfBytes& read, std::uint64_t xref_offset, std::uint64_t number) {
    std::uint64_t position = xref_offset;
    if (read(position, 4) != "xref") {
        malformed("cross-reference table");
    }
    position += 4;
    for (int subsection = 0; subsection < kMaxXrefSubsections; ++subsection) {
        // Enough for two numbers of 19 digits and the white space about them; near the end of the
        // file fewer bytes may come back.
        const std::string head = read(position, 64);
        std::size_t at = 0;
        const std::optional<std::uint64_t> first = number_at(head, at);
        const std::optional<std::uint64_t> count = number_at(head, at);
        if (!first || !count) {
            break;  // the trailer, or damage: the catalog was not listed
        }
        // Entries start right after the head's line end, so `position` must land exactly on the
        // first one.
        at = skip_space(head, at);
        position += at;
        if (number >= *first && number < *first + *count) {
            // Fixed-width entries allow a direct jump: object 5 of a subsection starting at 0 lies
            // 100 bytes in.
            const std::string entry =
                read(position + kXrefEntryBytes * (number - *first), kXrefEntryBytes);
            std::size_t digits = 0;
            const std::optional<std::uint64_t> offset = number_at(entry, digits);
            // Ten offset digits, a space, five generation digits and a space put the in-use mark
            // at index 17; a free entry has 'f' there.
            if (!offset || entry.size() < 18 || entry[17] != 'n') {
                malformed("catalog entry");
            }
            return *offset;
        }
        position += kXrefEntryBytes * *count;
    }
    malformed("catalog entry");
}

// Fills with zeros on the left; a value wider than `width` is not cut.
std::string padded(std::uint64_t value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*llu", width, static_cast<unsigned long long>(value));
    return text;
}

// Keeps the key appended next from running into the last token of `text`.
std::string with_line_end(std::string text) {
    if (text.empty() || !is_space(text.back())) {
        text += '\n';
    }
    return text;
}

}  // namespace

std::string actual_size_printing_update(const PdfBytes& read, std::uint64_t size) {
    const std::uint64_t tail_start = size > kTailBytes ? size - kTailBytes : 0;
    const std::string tail = read(tail_start, static_cast<std::size_t>(size - tail_start));
    if (tail.size() != size - tail_start) {
        malformed("end");
    }

    const std::size_t startxref = tail.rfind("startxref");
    if (startxref == std::string::npos) {
        malformed("startxref");
    }
    std::size_t at = startxref + 9;
    const std::optional<std::uint64_t> xref_offset = number_at(tail, at);
    if (!xref_offset) {
        malformed("cross-reference offset");
    }

    // Searching backwards from startxref gives the nearest trailer before it.
    const std::size_t trailer = tail.rfind("trailer", startxref);
    if (trailer == std::string::npos) {
        malformed("trailer");
    }
    std::string trailer_body = dictionary_body(tail, trailer, "trailer");
    std::smatch root;
    static const std::regex kRoot(R"(/Root\s+(\d+)\s+(\d+)\s+R)");
    if (!std::regex_search(trailer_body, root, kRoot)) {
        malformed("catalog reference");
    }
    const std::uint64_t number = std::stoull(root[1]);
    const std::uint64_t generation = std::stoull(root[2]);
    // This update's trailer points back to the file's own cross-reference table.
    static const std::regex kPrev(R"(/Prev\s+\d+\s*)");
    // A key may occur only once in a dictionary, and a new /Prev is added below.
    trailer_body = std::regex_replace(trailer_body, kPrev, "");

    const std::uint64_t catalog_offset = object_offset(read, *xref_offset, number);
    std::string catalog;
    // The object's length is unknown, so chunks are added until its end mark shows; searching the
    // joined text also finds a mark split between two chunks.
    while (catalog.find("endobj") == std::string::npos && catalog.size() < kMaxCatalogBytes) {
        const std::string more = read(catalog_offset + catalog.size(), kChunkBytes);
        if (more.empty()) {
            break;
        }
        catalog += more;
    }
    const std::string header = std::to_string(number) + " " + std::to_string(generation) + " obj";
    // Confirms that the table's offset really leads to this object before its dictionary is
    // copied.
    if (catalog.compare(skip_space(catalog, 0), header.size(), header) != 0) {
        malformed("catalog");
    }
    const std::string catalog_body = dictionary_body(catalog, header.size(), "catalog");
    if (catalog_body.find("/ViewerPreferences") != std::string::npos) {
        throw std::logic_error("The PDF written already has viewer preferences.");
    }

    std::string update;
    if (tail.empty() || (tail.back() != '\n' && tail.back() != '\r')) {
        update += '\n';
    }
    // Taken before the object is appended and after the optional line end: a 1000-byte file
    // without a final line end puts the catalog at 1001.
    const std::uint64_t new_catalog_offset = size + update.size();
    update += header + "\n<<" + with_line_end(catalog_body) +
              "/ViewerPreferences << /PrintScaling /None >>\n>>\nendobj\n";
    const std::uint64_t new_xref_offset = size + update.size();
    // One subsection with one entry of exactly 20 bytes, such as "0000001001 00000 n " and a line
    // end. The catalog keeps its number and generation, so references to it still hold and the
    // copied trailer needs no larger object count.
    update += "xref\n" + std::to_string(number) + " 1\n" + padded(new_catalog_offset, 10) + " " +
              padded(generation, 5) + " n \n";
    update += "trailer\n<<" + with_line_end(trailer_body) + "/Prev " +
              std::to_string(*xref_offset) + "\n>>\nstartxref\n" + std::to_string(new_xref_offset) +
              "\n%%EOF\n";
    return update;
}

}  // namespace strata::plot
