/*
 * Reads name and depth pairs through CsvReader and checks each row as it comes, so the first
 * faulty row ends the import with its number. For a record that is not blank, read_tops_csv drops
 * surplus blank cells, parses the depth, decides whether the row is a header, and only then
 * applies the checks.
 */
#include "csv_import/tops_csv.h"

#include <cmath>
#include <string>
#include <string_view>

#include "common/number_format.h"
#include "common/printable.h"
#include "common/user_error.h"
#include "csv_import/cell_text.h"
#include "csv_import/csv_number.h"
#include "csv_import/csv_reader.h"

namespace strata {

namespace {

constexpr std::size_t TOP_COLUMNS = 2;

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

// The number of cells of `record`, blank cells at its end past the second not counted.
std::size_t counted_cells(const CsvRecord& record) {
    // "Top A,1200,," has four cells and counts as two; "Top A," keeps its blank second cell and
    // still counts as two.
    std::size_t count = record.size;
    while (count > TOP_COLUMNS && is_blank_cell(record.fields[count - 1])) {
        --count;
    }
    return count;
}

}  // namespace

std::vector<FormationTop> read_tops_csv(const std::filesystem::path& path) {
    CsvReader reader(path);
    CsvRecord record;
    std::vector<FormationTop> tops;
    bool first = true;
    while (reader.next(record)) {
        if (is_blank_row(record)) {
            continue;
        }
        const std::size_t cells = counted_cells(record);
        // A one-cell row gives empty text, which is no number. The view points into record, so it
        // holds only until the next record is read.
        const std::string_view depth_cell =
            cells > 1 ? trim_cell(record.fields[1]) : std::string_view();
        const std::optional<double> depth = parse_csv_number(depth_cell);
        // Only the first row may name the columns, and only when it holds no depth.
        const bool header = first && cells == TOP_COLUMNS && !depth;
        // Cleared by the first row that is not blank, header or not, so a later row without a
        // number is a fault.
        first = false;
        if (header) {
            continue;
        }
        if (cells != TOP_COLUMNS) {
            throw UserError(row_label(reader.row()) + " has " + std::to_string(cells) +
                            (cells == 1 ? " column" : " columns") + "; expected 2 (name, depth).");
        }
        const std::string_view name = trim_cell(record.fields[0]);
        if (name.empty()) {
            throw UserError(row_label(reader.row()) + ": the name is empty.");
        }
        if (depth_cell.empty()) {
            throw UserError(row_label(reader.row()) + ": the depth is empty.");
        }
        // Infinity and nan parse as numbers, so a first row such as "Top A,inf" is no header and
        // is refused here.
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
