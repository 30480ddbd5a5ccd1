#include "section/tops_table.h"

#include <array>
#include <cmath>
#include <string_view>

#include "common/number_format.h"
#include "common/printable.h"
#include "common/user_error.h"
#include "csv_import/cell_text.h"
#include "csv_import/csv_reader.h"
#include "csv_import/tops_csv_rules.h"

namespace strata {

namespace {

constexpr std::size_t TABLE_COLUMNS = 3;
constexpr std::array<std::string_view, 6> WELL_TITLES{"well", "wellname", "uwi",
                                                      "api",  "wellid",   "borehole"};
constexpr std::array<std::string_view, 2> COLOR_TITLES{"color", "colour"};

struct TableColumns {
    std::size_t well = 0;
    std::size_t name = 1;
    std::size_t depth = 2;
    std::optional<std::size_t> color;
    std::size_t width = TABLE_COLUMNS;
};

// The columns a first row names, or nullopt when it is no header.
std::optional<TableColumns> header_columns(const CsvRecord& record) {
    const std::optional<std::size_t> well = titled_column(record, WELL_TITLES);
    const std::optional<std::size_t> name = titled_column(record, top_name_titles());
    const std::optional<std::size_t> depth = titled_column(record, top_depth_titles());
    if (!well || !name || !depth || *well == *name || *well == *depth || *name == *depth) {
        return std::nullopt;
    }
    const std::size_t width = counted_cells(record, TABLE_COLUMNS);
    return TableColumns{*well, *name, *depth, titled_column(record, COLOR_TITLES), width};
}

std::string row_label(std::size_t row) {
    return "Tops table row " + std::to_string(row);
}

TableTop table_top(const CsvRecord& record, const TableColumns& columns, std::size_t row,
                   char separator) {
    const std::size_t cells = counted_cells(record, columns.width);
    if (cells != columns.width) {
        const std::string expected = columns.width == TABLE_COLUMNS && !columns.color
                                         ? "3 (well, name, depth)"
                                         : std::to_string(columns.width) + " (as the header)";
        throw UserError(row_label(row) + " has " + std::to_string(cells) +
                        (cells == 1 ? " column" : " columns") + "; expected " + expected + ".");
    }
    const std::string_view well = trim_cell(record.fields[columns.well]);
    const std::string_view name = trim_cell(record.fields[columns.name]);
    const std::string_view depth_cell = trim_cell(record.fields[columns.depth]);
    for (const auto& [cell, what] :
         {std::pair{well, "well"}, std::pair{name, "name"}, std::pair{depth_cell, "depth"}}) {
        if (cell.empty()) {
            throw UserError(row_label(row) + ": the " + what + " is empty.");
        }
    }
    const std::optional<double> depth = tops_csv_depth(depth_cell, separator);
    if (!depth || !std::isfinite(*depth)) {
        throw UserError(row_label(row) + ": the depth " + strata::quoted(printable(depth_cell)) +
                        " is not a finite number.");
    }
    TableTop top{std::string(well), {std::string(name), *depth}, std::nullopt, row};
    if (columns.color) {
        const std::string_view color_cell = trim_cell(record.fields[*columns.color]);
        if (!color_cell.empty()) {
            top.color = parse_rgb_color(color_cell);
            if (!top.color) {
                throw UserError(row_label(row) + ": the colour " +
                                strata::quoted(printable(color_cell)) +
                                " is not written as #rrggbb.");
            }
        }
    }
    return top;
}

}  // namespace

std::vector<TableTop> read_tops_table(const std::filesystem::path& path) {
    const char separator = tops_csv_separator(path);
    CsvReader reader(path, std::size_t{1} << 20, separator);
    CsvRecord record;
    std::vector<TableTop> tops;
    TableColumns columns;
    bool first = true;
    while (reader.next(record)) {
        if (is_blank_row(record)) {
            continue;
        }
        if (first) {
            first = false;
            if (const std::optional<TableColumns> named = header_columns(record)) {
                columns = *named;
                continue;
            }
        }
        tops.push_back(table_top(record, columns, reader.row(), separator));
    }
    if (tops.empty()) {
        throw UserError("The tops table holds no tops.");
    }
    return tops;
}

}  // namespace strata
