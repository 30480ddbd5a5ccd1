#include "csv_import/tops_csv.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "common/ascii_case.h"
#include "common/number_format.h"
#include "common/printable.h"
#include "common/user_error.h"
#include "csv_import/cell_text.h"
#include "csv_import/csv_number.h"
#include "csv_import/csv_reader.h"

namespace strata {

namespace {

constexpr std::size_t TOP_COLUMNS = 2;

// Column titles of common tops exports, compared without letter case, blanks, underscores and a
// unit in brackets: "Top MD (m)" reads as "topmd".
constexpr std::array<std::string_view, 7> NAME_TITLES{"name",    "surface", "top",    "formation",
                                                      "horizon", "marker",  "topname"};
constexpr std::array<std::string_view, 8> DEPTH_TITLES{
    "md", "depth", "topdepth", "topmd", "mdtop", "depthtop", "measureddepth", "surfacedepth"};

// Where the name and the depth stand in each row, and how many cells a row holds.
struct TopColumns {
    std::size_t name = 0;
    std::size_t depth = 1;
    std::size_t width = TOP_COLUMNS;
};

std::string row_label(std::size_t row) {
    return "Tops CSV row " + std::to_string(row);
}

bool is_blank_row(const CsvRecord& record) {
    for (std::size_t i = 0; i < record.size; ++i) {
        if (!is_blank_cell(record.fields[i])) {
            return false;
        }
    }
    return true;
}

// The number of cells of `record`, blank cells at its end past `width` not counted.
std::size_t counted_cells(const CsvRecord& record, std::size_t width) {
    std::size_t count = record.size;
    while (count > width && is_blank_cell(record.fields[count - 1])) {
        --count;
    }
    return count;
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

template <std::size_t N>
std::optional<std::size_t> titled_column(const CsvRecord& record,
                                         const std::array<std::string_view, N>& titles) {
    for (const std::string_view title : titles) {
        for (std::size_t i = 0; i < record.size; ++i) {
            if (title_key(record.fields[i]) == title) {
                return i;
            }
        }
    }
    return std::nullopt;
}

// The columns a header row names: both titles known in any order and among any others ("Well,
// Surface,MD"); else name then depth, as a header of other words has always meant.
TopColumns header_columns(const CsvRecord& record, std::size_t cells) {
    const std::optional<std::size_t> name = titled_column(record, NAME_TITLES);
    const std::optional<std::size_t> depth = titled_column(record, DEPTH_TITLES);
    if (name && depth && *name != *depth && *name < cells && *depth < cells) {
        return {*name, *depth, cells};
    }
    return {};
}

// The separator of the file, from its first row read as comma-separated: a first row of one cell
// that holds a semicolon or a tab is separated by it; any other separator of one is named.
char separator_of(const std::filesystem::path& path) {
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
            throw UserError(
                "The tops CSV separates its columns with '|'; use commas, semicolons or tabs.");
        }
        return ',';
    }
    return ',';
}

// A depth cell; with semicolons between cells, a decimal comma ("1200,5") as spreadsheets of many
// countries write it.
std::optional<double> depth_of(std::string_view cell, char separator) {
    if (separator == ';' && cell.find(',') != std::string_view::npos &&
        cell.find('.') == std::string_view::npos) {
        std::string text(cell);
        text[text.find(',')] = '.';
        return parse_csv_number(text);
    }
    return parse_csv_number(cell);
}

}  // namespace

std::vector<FormationTop> read_tops_csv(const std::filesystem::path& path) {
    const char separator = separator_of(path);
    CsvReader reader(path, std::size_t{1} << 20, separator);
    CsvRecord record;
    std::vector<FormationTop> tops;
    TopColumns columns;
    bool first = true;
    while (reader.next(record)) {
        if (is_blank_row(record)) {
            continue;
        }
        if (first) {
            // Only the first row may name the columns: when it holds no depth where a depth goes,
            // or names both columns among others.
            first = false;
            const std::size_t cells = counted_cells(record, TOP_COLUMNS);
            const bool no_depth = cells > 1 && !depth_of(trim_cell(record.fields[1]), separator);
            const TopColumns named = header_columns(record, cells);
            if ((cells == TOP_COLUMNS && no_depth) || named.width > TOP_COLUMNS) {
                columns = named;
                continue;
            }
        }
        const std::size_t cells = counted_cells(record, columns.width);
        if (cells != columns.width) {
            const std::string expected = columns.width == TOP_COLUMNS
                                             ? "2 (name, depth)"
                                             : std::to_string(columns.width) + " (as the header)";
            throw UserError(row_label(reader.row()) + " has " + std::to_string(cells) +
                            (cells == 1 ? " column" : " columns") + "; expected " + expected + ".");
        }
        const std::string_view name = trim_cell(record.fields[columns.name]);
        const std::string_view depth_cell = trim_cell(record.fields[columns.depth]);
        if (name.empty()) {
            throw UserError(row_label(reader.row()) + ": the name is empty.");
        }
        if (depth_cell.empty()) {
            throw UserError(row_label(reader.row()) + ": the depth is empty.");
        }
        const std::optional<double> depth = depth_of(depth_cell, separator);
        if (!depth || !std::isfinite(*depth)) {
            throw UserError(row_label(reader.row()) + ": the depth " +
                            strata::quoted(printable(depth_cell)) + " is not a finite number.");
        }
        tops.push_back({std::string(name), *depth});
    }
    if (tops.empty()) {
        throw UserError("The tops CSV holds no tops.");
    }
    return tops;
}

}  // namespace strata
