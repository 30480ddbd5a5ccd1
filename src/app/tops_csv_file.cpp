/*
 * Reads the CSV in one pass and turns each data row into a formation top, stopping at the first
 * row that cannot be used. Every record meets the checks in the same order (blank row, header,
 * missing cells, depth, name), and that order decides which sentence the user sees. A fault leaves
 * by exception, so the caller never gets a partial list.
 */
#include "app/tops_csv_file.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/number_format.h"
#include "common/user_error.h"
#include "csv_import/cell_text.h"
#include "csv_import/csv_number.h"
#include "csv_import/csv_reader.h"

namespace strata {

std::vector<FormationTop> read_tops_csv_file(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    CsvReader reader(path);
    CsvRecord record;
    std::vector<FormationTop> tops;
    bool first_row = true;
    while (reader.next(record)) {
        const auto begin = record.fields.begin();
        const auto end = begin + static_cast<std::ptrdiff_t>(record.size);
        // Blank rows are passed over before first_row is cleared, so a header below some empty
        // lines is still taken as the header.
        if (std::all_of(begin, end, [](const std::string& cell) { return is_blank_cell(cell); })) {
            continue;
        }
        const std::string where = "Tops file " + name + ", row " + std::to_string(reader.row());
        const std::string_view depth_cell =
            record.size >= 2 ? trim_cell(record.fields[1]) : std::string_view();
        const std::optional<double> depth = parse_csv_number(depth_cell);
        // "Name,Depth" as the first row is skipped here; the same text further down is a fault. A
        // first row "Top A,1200" parses and counts as data.
        if (first_row && !depth) {
            first_row = false;  // the header row
            continue;
        }
        first_row = false;
        if (record.size < 2 || depth_cell.empty()) {
            throw UserError(where + ": give a name and a depth.");
        }
        if (!depth) {
            throw UserError(where + ": the depth " + quoted(depth_cell) + " is not a number.");
        }
        if (!std::isfinite(*depth)) {
            throw UserError(where + ": the depth must be a finite number.");
        }
        const std::string_view top_name = trim_cell(record.fields[0]);
        if (top_name.empty()) {
            throw UserError(where + ": the name is empty.");
        }
        tops.push_back({std::string(top_name), *depth});
    }
    if (tops.empty()) {
        throw UserError("The tops file " + name + " holds no formation tops.");
    }
    return tops;
}

}  // namespace strata
