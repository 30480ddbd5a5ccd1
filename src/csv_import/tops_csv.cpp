#include "csv_import/tops_csv.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "common/number_format.h"
#include "common/printable.h"
#include "common/user_error.h"
#include "csv_import/cell_text.h"
#include "csv_import/csv_reader.h"
#include "csv_import/tops_csv_rules.h"

namespace strata {

namespace {

constexpr std::size_t TOP_COLUMNS = 2;

// Where the name and the depth stand in each row, and how many cells a row holds.
struct TopColumns {
    std::size_t name = 0;
    std::size_t depth = 1;
    std::size_t width = TOP_COLUMNS;
};

std::string row_label(std::size_t row) {
    return "Tops CSV row " + std::to_string(row);
}

// The columns a header row names: both titles known in any order and among any others ("Well,
// Surface,MD"); else name then depth, as a header of other words has always meant.
TopColumns header_columns(const CsvRecord& record, std::size_t cells) {
    const std::optional<std::size_t> name = titled_column(record, top_name_titles());
    const std::optional<std::size_t> depth = titled_column(record, top_depth_titles());
    if (name && depth && *name != *depth && *name < cells && *depth < cells) {
        return {*name, *depth, cells};
    }
    return {};
}

}  // namespace

std::vector<FormationTop> read_tops_csv(const std::filesystem::path& path) {
    const char separator = tops_csv_separator(path);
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
            const bool no_depth =
                cells > 1 && !tops_csv_depth(trim_cell(record.fields[1]), separator);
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
        const std::optional<double> depth = tops_csv_depth(depth_cell, separator);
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
