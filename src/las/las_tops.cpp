#include "las/las_tops.h"

#include <charconv>
#include <cmath>
#include <string>

#include "common/ascii_case.h"
#include "las/las_header_line.h"

namespace strata {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

bool has_comma_outside_quotes(std::string_view line) {
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            return true;
        }
    }
    return false;
}

// The fields of one line, trimmed and with their double quotes removed. Blanks as delimiter run
// together; commas and tabs each end one field, so that two in a row leave an empty field.
std::vector<std::string> split_fields(std::string_view line, LasDelimiter delimiter) {
    // Settled anew for each row, since plain_las_tops passes the file's delimiter on unchanged:
    // one row may split at commas and the next at blanks.
    if (delimiter == LasDelimiter::automatic) {
        delimiter = has_comma_outside_quotes(line) ? LasDelimiter::comma : LasDelimiter::blank;
    }
    const auto ends_field = [delimiter](char c) {
        switch (delimiter) {
            case LasDelimiter::comma:
                return c == ',';
            case LasDelimiter::tab:
                return c == '\t';
            default:
                return is_blank(c);
        }
    };
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (true) {
        // Skipping blanks first means leading and trailing blanks make no field here, while
        // `1500.5,,Chalk` split at commas still gives three fields, the middle one empty.
        if (delimiter == LasDelimiter::blank) {
            while (i < line.size() && is_blank(line[i])) {
                ++i;
            }
            if (i == line.size()) {
                break;
            }
        }
        std::string field;
        bool quoted = false;
        // Delimiters inside quotes belong to the field, so `1500.5 "Top Chalk"` split at blanks
        // gives 1500.5 and Top Chalk. A quote left open runs to the end of the line.
        for (; i < line.size() && (quoted || !ends_field(line[i])); ++i) {
            if (line[i] == '"') {
                quoted = !quoted;
            } else {
                field += line[i];
            }
        }
        fields.emplace_back(trim_las_text(field));
        if (i == line.size()) {
            break;
        }
        ++i;  // the delimiter
    }
    return fields;
}

// The whole text must be used up: `12.5m` gives nothing, as does a number too large for a double.
// The words nan and inf do parse, which is why the caller tests for them.
std::optional<double> number_of(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::size_t> column_of(const std::vector<LasHeaderItem>& definition,
                                     std::string_view mnemonic) {
    for (std::size_t i = 0; i < definition.size(); ++i) {
        if (ascii_equal_ignoring_case(trim_las_text(definition[i].mnemonic), mnemonic)) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<LasTop>> plain_las_tops(const std::vector<LasHeaderItem>& definition,
                                                  const std::vector<std::string_view>& rows,
                                                  LasDelimiter delimiter,
                                                  std::optional<double> null_value) {
    const std::optional<std::size_t> depth_column = column_of(definition, "TOPT");
    const std::optional<std::size_t> name_column = column_of(definition, "TOPN");
    if (!depth_column || !name_column) {
        return std::nullopt;
    }
    std::vector<LasTop> tops;
    for (const std::string_view row : rows) {
        const std::vector<std::string> fields = split_fields(row, delimiter);
        // This check also keeps both column indexes, taken from the definition, within `fields`.
        if (fields.size() != definition.size()) {
            return std::nullopt;
        }
        const std::optional<double> depth = number_of(fields[*depth_column]);
        if (!depth || std::isinf(*depth)) {
            return std::nullopt;
        }
        if (std::isnan(*depth) || (null_value && *depth == *null_value)) {
            continue;  // a top without a depth is no top to draw
        }
        const std::string& name = fields[*name_column];
        if (name.empty()) {
            return std::nullopt;
        }
        tops.push_back({name, *depth, definition[*depth_column].unit});
    }
    // Present but empty when there were no rows or each was skipped for its depth, unlike the
    // nothing returned for a set that does not fit.
    return tops;
}

std::vector<std::string> las_data_set_fields(std::string_view line, LasDelimiter delimiter) {
    return split_fields(line, delimiter);
}

std::optional<double> las_data_set_number(std::string_view field) {
    return number_of(field);
}

}  // namespace strata
