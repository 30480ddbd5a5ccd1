#include "csv_import/tops_csv_rules.h"

#include <array>

#include "common/ascii_case.h"
#include "common/user_error.h"
#include "csv_import/cell_text.h"
#include "csv_import/csv_number.h"

namespace strata {

namespace {

constexpr std::array<std::string_view, 7> NAME_TITLES{"name",    "surface", "top",    "formation",
                                                      "horizon", "marker",  "topname"};
constexpr std::array<std::string_view, 8> DEPTH_TITLES{
    "md", "depth", "topdepth", "topmd", "mdtop", "depthtop", "measureddepth", "surfacedepth"};

}  // namespace

std::span<const std::string_view> top_name_titles() {
    return NAME_TITLES;
}

std::span<const std::string_view> top_depth_titles() {
    return DEPTH_TITLES;
}

std::string title_key(std::string_view cell) {
    std::string key;
    for (const char c : trim_cell(cell)) {
        if (c == '(' || c == '[') {
            break;
        }
        if (c != ' ' && c != '_' && c != '-' && c != '\t') {
            key.push_back(ascii_lower(c));
        }
    }
    return key;
}

std::optional<std::size_t> titled_column(const CsvRecord& record,
                                         std::span<const std::string_view> titles) {
    for (const std::string_view title : titles) {
        for (std::size_t i = 0; i < record.size; ++i) {
            if (title_key(record.fields[i]) == title) {
                return i;
            }
        }
    }
    return std::nullopt;
}

bool is_blank_row(const CsvRecord& record) {
    for (std::size_t i = 0; i < record.size; ++i) {
        if (!is_blank_cell(record.fields[i])) {
            return false;
        }
    }
    return true;
}

std::size_t counted_cells(const CsvRecord& record, std::size_t width) {
    std::size_t count = record.size;
    while (count > width && is_blank_cell(record.fields[count - 1])) {
        --count;
    }
    return count;
}

char tops_csv_separator(const std::filesystem::path& path, std::string_view table) {
    CsvReader reader(path);
    CsvRecord record;
    while (reader.next(record)) {
        if (is_blank_row(record)) {
            continue;
        }
        if (record.size != 1) {
            return ',';
        }
        const std::string_view cell = record.fields[0];
        for (const char separator : {';', '\t'}) {
            if (cell.find(separator) != std::string_view::npos) {
                return separator;
            }
        }
        if (cell.find('|') != std::string_view::npos) {
            throw UserError("The " + std::string(table) +
                            " CSV separates its columns with '|'; use commas, semicolons or tabs.");
        }
        return ',';
    }
    return ',';
}

std::optional<double> tops_csv_depth(std::string_view cell, char separator) {
    if (separator == ';' && cell.find(',') != std::string_view::npos &&
        cell.find('.') == std::string_view::npos) {
        std::string text(cell);
        text[text.find(',')] = '.';
        return parse_csv_number(text);
    }
    return parse_csv_number(cell);
}

}  // namespace strata
