#include "las/las_data_tokens.h"

#include <charconv>
#include <cstdlib>

#include "common/ascii_case.h"
#include "common/number_format.h"
#include "common/printable.h"

namespace strata::las_data {

void tokenize_line(std::string_view line, char separator, std::vector<Token>& tokens) {
    const bool commas = separator != '\0';
    const auto is_field_blank = [&](char c) { return is_blank(c) && c != separator; };
    tokens.clear();
    std::size_t i = 0;
    const std::size_t n = line.size();
    const auto skip_blanks = [&] {
        while (i < n && is_field_blank(line[i])) {
            ++i;
        }
    };
    while (i < n && is_blank(line[i])) {
        ++i;  // leading blanks, a leading TAB included, start no field
    }
    if (i == n) {
        return;
    }
    while (true) {
        skip_blanks();
        Token token;
        if (i < n && (line[i] == '"' || line[i] == '\'')) {
            const char quote = line[i];
            const std::size_t close = line.find(quote, i + 1);
            const std::size_t stop = close == std::string_view::npos ? n : close;
            token.text = line.substr(i + 1, stop - i - 1);
            token.quoted = true;
            i = close == std::string_view::npos ? n : close + 1;
            // Anything glued to the closing quote belongs to the same token.
            while (i < n && !is_blank(line[i]) && !(commas && line[i] == separator)) {
                ++i;
            }
        } else {
            const std::size_t start = i;
            while (i < n && !is_blank(line[i]) && !(commas && line[i] == separator)) {
                ++i;
            }
            std::size_t stop = i;
            if (commas) {
                // A delimited field may hold blanks: "pick gamma".
                while (i < n && line[i] != separator) {
                    ++i;
                }
                stop = i;
                while (stop > start && is_blank(line[stop - 1])) {
                    --stop;
                }
            }
            token.text = line.substr(start, stop - start);
        }
        if (!commas && token.text.empty() && !token.quoted) {
            break;
        }
        tokens.push_back(token);
        skip_blanks();
        if (commas) {
            if (i < n && line[i] == separator) {
                ++i;
                continue;
            }
            break;
        }
        if (i >= n) {
            break;
        }
    }
}

bool all_of_char(std::string_view text, char c) {
    return !text.empty() && text.find_first_not_of(c) == std::string_view::npos;
}

bool is_missing_spelling(std::string_view t) {
    if (t.empty() || all_of_char(t, '-') || all_of_char(t, '*')) {
        return true;
    }
    std::string_view unsigned_t = t;
    if (unsigned_t.front() == '-' || unsigned_t.front() == '+') {
        unsigned_t.remove_prefix(1);
    }
    if (ascii_equal_ignoring_case(unsigned_t, "nan") || ascii_equal_ignoring_case(t, "(null)") ||
        ascii_equal_ignoring_case(t, "null") || ascii_equal_ignoring_case(t, "err")) {
        return true;
    }
    const std::size_t hash = unsigned_t.find(".#");
    if (hash != std::string_view::npos && hash > 0) {
        for (std::size_t i = 0; i < hash; ++i) {
            if (!is_digit(unsigned_t[i])) {
                return false;
            }
        }
        return hash + 2 < unsigned_t.size();
    }
    return false;
}

bool parse_number(std::string_view t, double& value) {
    if (t.empty()) {
        return false;
    }
    const char* begin = t.data();
    const char* const end = begin + t.size();
    if (*begin == '+') {
        ++begin;
        if (begin == end || *begin == '-' || *begin == '+') {
            return false;
        }
    }
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ptr == end && ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: strtod gives the infinity or the zero it rounds to.
        value = std::strtod(std::string(begin, end).c_str(), nullptr);
        return true;
    }
    if (ptr == end && ec == std::errc{}) {
        return true;
    }
    const std::size_t d = t.find_first_of("dD");
    if (d != std::string_view::npos && d > 0 && is_digit(t[d - 1]) && d + 1 < t.size()) {
        std::string e_form(begin, end);
        e_form[d - static_cast<std::size_t>(begin - t.data())] = 'E';
        return parse_number(e_form, value) && e_form.find_first_of("dD") == std::string::npos;
    }
    return false;
}

bool split_run_together(std::string_view t, std::vector<double>& pieces) {
    pieces.clear();
    const char* p = t.data();
    const char* const end = p + t.size();
    while (p < end) {
        double value = 0.0;
        auto [ptr, ec] = std::from_chars(p, end, value);
        if (ec != std::errc{} || ptr == p) {
            return false;
        }
        pieces.push_back(value);
        if (ptr != end && *ptr != '-') {
            return false;
        }
        p = ptr;
    }
    return pieces.size() > 1;
}

std::string shown_token(std::string_view t) {
    constexpr std::size_t LONGEST = 40;
    return t.size() <= LONGEST ? strata::quoted(printable(t))
                               : strata::quoted(printable(t.substr(0, LONGEST)) + "...");
}

std::string plural(std::size_t n, const char* word) {
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

}  // namespace strata::las_data
