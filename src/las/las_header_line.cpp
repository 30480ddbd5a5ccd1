#include "las/las_header_line.h"

namespace strata {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The colon that starts the description: the last one, except a colon between two digits
// ("13:45"), which belongs to a time in the value, and a colon inside braces, which belongs to a
// format the description gives ("{yyyy-MM-dd HH:mm:ss}"). npos when there is none.
std::size_t description_colon(std::string_view line) {
    for (std::size_t i = line.size(); i-- > 0;) {
        if (line[i] == '}') {
            const std::size_t open = line.rfind('{', i);
            if (open != std::string_view::npos) {
                i = open;  // past the braces, colons and all
                continue;
            }
        }
        if (line[i] != ':') {
            continue;
        }
        const bool time_colon =
            i > 0 && i + 1 < line.size() && is_digit(line[i - 1]) && is_digit(line[i + 1]);
        if (!time_colon) {
            return i;
        }
    }
    return std::string_view::npos;
}

bool has_blank_run(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (is_blank(text[i]) && is_blank(text[i - 1])) {
            return true;
        }
    }
    return false;
}

// The full stop that ends the mnemonic in `head` (the line before its description colon).
// Returns its position and sets `unit_start` to where the unit begins.
std::size_t mnemonic_stop(std::string_view head, std::size_t& unit_start) {
    const std::size_t first = head.find('.');
    unit_start = first + 1;
    if (first == std::string_view::npos) {
        return first;
    }
    // A mnemonic that itself holds full stops, written against the separating one: "Cond..MS/M",
    // "I. Res..OHM-M". A digit after the pair is a unit that begins with a full stop ("..1IN").
    const bool unit_follows =
        first + 1 < head.size() && !is_blank(head[first + 1]) && head[first + 1] != '.';
    if (!unit_follows) {
        for (std::size_t q = head.find("..", first); q != std::string_view::npos;
             q = head.find("..", q + 1)) {
            if (q == 0 || is_blank(head[q - 1])) {
                break;  // "DEPT  ..1IN": the usual separator and a unit starting with a full stop
            }
            const bool digit_after = q + 2 < head.size() && is_digit(head[q + 2]);
            const std::string_view name = trim_las_text(head.substr(0, q + 1));
            if (!digit_after && !has_blank_run(name)) {
                unit_start = q + 2;
                return q + 1;  // the mnemonic keeps its own final full stop
            }
            break;
        }
    }
    return first;
}

}  // namespace

std::string_view trim_las_text(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

LasHeaderItem parse_las_header_line(std::string_view line) {
    line = trim_las_text(line);
    LasHeaderItem item;
    const std::size_t colon = description_colon(line);
    std::string_view head = colon == std::string_view::npos ? line : line.substr(0, colon);
    const std::string_view tail = colon == std::string_view::npos
                                      ? std::string_view{}
                                      : trim_las_text(line.substr(colon + 1));

    // ".ILM .OHMM": a stray full stop before the mnemonic.
    if (!head.empty() && head.front() == '.') {
        const std::size_t next = head.find('.', 1);
        if (next != std::string_view::npos && next > 1 && is_blank(head[next - 1])) {
            const std::string_view word = trim_las_text(head.substr(1, next - 1));
            if (!word.empty() && word.find_first_of(" \t") == std::string_view::npos) {
                head.remove_prefix(1);
            }
        }
    }

    std::size_t unit_start = 0;
    const std::size_t stop = mnemonic_stop(head, unit_start);
    if (stop == std::string_view::npos) {
        // No full stop: "NAME : VALUE" or a bare word.
        item.mnemonic = std::string(trim_las_text(head));
        item.value = std::string(tail);
        return item;
    }
    item.mnemonic = std::string(trim_las_text(head.substr(0, stop)));
    const std::string_view rest = head.substr(std::min(unit_start, head.size()));
    std::size_t unit_end = 0;
    while (unit_end < rest.size() && !is_blank(rest[unit_end])) {
        ++unit_end;
    }
    item.unit = std::string(rest.substr(0, unit_end));
    item.value = std::string(trim_las_text(rest.substr(unit_end)));
    item.description = std::string(tail);
    return item;
}

}  // namespace strata
