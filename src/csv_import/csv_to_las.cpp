#include "csv_import/csv_to_las.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "common/ascii_case.h"
#include "common/number_format.h"
#include "common/user_error.h"
#include "csv_import/cell_text.h"
#include "csv_import/csv_number.h"
#include "csv_import/csv_reader.h"
#include "csv_import/growing_column.h"
#include "csv_import/las_file_output.h"
#include "las/converter_company.h"
#include "las/las_dataset.h"

namespace strata {

namespace {

namespace fs = std::filesystem;

constexpr int VALUE_DECIMALS = 10;

// The names row and the units row, trimmed, after the trailing-comma allowance.
struct CsvHeader {
    std::vector<std::string> names;
    std::vector<std::string> units;
};

fs::path _default_destination(const fs::path& csv_path) {
    fs::path destination = csv_path;
    destination.replace_extension(".las");
    return destination;
}

// The path made absolute with symbolic links resolved, so that two spellings of one file compare
// equal. weakly_canonical accepts a path whose last parts do not exist, as an output file often
// does not yet.
fs::path _resolved(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (!error) {
        absolute = fs::weakly_canonical(absolute, error);
    }
    if (error) {
        throw UserError("Could not resolve the path " + path.string() + ": " + error.message() +
                        ".");
    }
    return absolute;
}

std::vector<std::string> _trimmed_cells(const CsvRecord& record) {
    std::vector<std::string> cells;
    cells.reserve(record.size);
    for (std::size_t i = 0; i < record.size; ++i) {
        cells.emplace_back(trim_cell(record.fields[i]));
    }
    return cells;
}

// Takes the first two records as they are: a blank line among them is not skipped, and leads to
// the count error below.
CsvHeader _read_header(CsvReader& reader) {
    CsvRecord record;
    CsvHeader header;
    if (!reader.next(record)) {
        throw UserError("CSV requires a channel-name row and a units row.");
    }
    header.names = _trimmed_cells(record);
    if (!reader.next(record)) {
        throw UserError("CSV requires a channel-name row and a units row.");
    }
    header.units = _trimmed_cells(record);

    // One trailing comma on the header rows is allowed, not two.
    if (!header.names.empty() && header.names.back().empty()) {
        header.names.pop_back();
    }
    // Names are settled first because the units are measured against them: "ft,gapi," under two
    // names loses its third cell, while "ft," keeps its empty second cell as a curve without a
    // unit.
    if (header.units.size() == header.names.size() + 1 && header.units.back().empty()) {
        header.units.pop_back();
    }
    const bool any_empty_name = std::any_of(header.names.begin(), header.names.end(),
                                            [](const std::string& name) { return name.empty(); });
    if (header.names.size() < 2 || header.units.size() != header.names.size() || any_empty_name) {
        throw UserError(
            "CSV column names and units must have the same count (at least two columns).");
    }
    return header;
}

// A channel name as a LAS 2.0 mnemonic: the characters the standard forbids there written as "_".
std::string _mnemonic_of(std::string name) {
    std::replace_if(
        name.begin(), name.end(),
        [](char c) { return c == ' ' || c == '\t' || c == '.' || c == ':'; }, '_');
    return name;
}

std::vector<std::string> _las_names(const CsvHeader& header, const UpperCase& upper, Notes& notes) {
    const std::string first = upper(header.names.front());
    if (first != "MD" && first != "DEPT" && first != "DEPTH") {
        throw UserError("First CSV column must be MD, DEPT, or DEPTH.");
    }
    std::vector<std::string> las_names{"DEPT"};
    std::unordered_set<std::string> seen{"DEPT"};
    for (std::size_t i = 1; i < header.names.size(); ++i) {
        const std::string name = upper(header.names[i]);
        las_names.push_back(_mnemonic_of(name));
        if (las_names.back() != name) {
            notes.push_back({header.names[i], "written as " + las_names.back() +
                                                  ": a LAS mnemonic holds no space, full stop "
                                                  "or colon."});
        }
        if (!seen.insert(las_names.back()).second) {
            throw UserError("CSV channel names must be unique (case-insensitive).");
        }
    }
    return las_names;
}

bool _is_blank_row(const CsvRecord& record) {
    for (std::size_t i = 0; i < record.size; ++i) {
        if (!is_blank_cell(record.fields[i])) {
            return false;
        }
    }
    return true;
}

// Reads every data row (rows 3 onwards), checking each as it comes.
std::vector<GrowingColumn> _read_data_rows(CsvReader& reader, const CsvHeader& header) {
    const std::size_t expected = header.names.size();
    std::vector<GrowingColumn> columns(expected);
    CsvRecord record;
    while (reader.next(record)) {
        if (_is_blank_row(record)) {
            continue;
        }
        std::size_t count = record.size;
        // Only blank cells beyond the expected count are dropped: with three names "1,2,3,,"
        // shrinks from five cells to three, while "1,2" stays at two and is refused.
        while (count > expected && is_blank_cell(record.fields[count - 1])) {
            --count;
        }
        if (count != expected) {
            throw UserError("CSV row " + std::to_string(reader.row()) + " has " +
                            std::to_string(count) + " columns; expected " +
                            std::to_string(expected) + ".");
        }
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view cell = trim_cell(record.fields[i]);
            double value = NULL_VALUE;
            if (!cell.empty()) {
                const std::optional<double> number = parse_csv_number(cell);
                if (!number) {
                    throw UserError("CSV row " + std::to_string(reader.row()) + ", column " +
                                    header.names[i] + ": invalid number " + quoted(cell) + ".");
                }
                // nan and infinities, including 1e999 which overflows to one, keep NULL_VALUE,
                // just as an empty cell does. In the depth column _check_depths then refuses them.
                if (std::isfinite(*number)) {
                    value = *number;
                }
            }
            columns[i].push_back(value);
        }
    }
    return columns;
}

// The median of the successive differences; they all have the same sign, so it is never 0.
double _median_step(const std::vector<double>& depths) {
    // Needs at least two depths, which _check_depths has made sure of; with fewer, steps would be
    // empty or its size would wrap around.
    std::vector<double> steps(depths.size() - 1);
    for (std::size_t i = 0; i + 1 < depths.size(); ++i) {
        steps[i] = depths[i + 1] - depths[i];
    }
    const std::size_t middle = steps.size() / 2;
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(middle),
                     steps.end());
    const double upper = steps[middle];
    if (steps.size() % 2 == 1) {
        return upper;
    }
    // nth_element leaves nothing larger than upper before middle, so the largest there is the
    // other middle value. Depths 100, 100.5 and 101.5 give steps 0.5 and 1, middle 1, upper 1,
    // lower 0.5 and a median of 0.75.
    const double lower =
        *std::max_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(middle));
    return (lower + upper) / 2;
}

void _check_depths(const std::vector<double>& depths) {
    if (depths.size() < 2) {
        throw UserError("CSV requires at least two depth stations.");
    }
    // NULL_VALUE was stored unchanged, so exact comparison finds it. Looking for it first names
    // the real cause, before a missing depth shows up as a break in the order below.
    if (std::find(depths.begin(), depths.end(), NULL_VALUE) != depths.end()) {
        throw UserError("CSV depth values cannot be NULL.");
    }
    bool all_up = true;
    bool all_down = true;
    for (std::size_t i = 0; i + 1 < depths.size(); ++i) {
        // A repeated depth gives a step of 0 and clears both flags.
        const double step = depths[i + 1] - depths[i];
        all_up = all_up && step > 0;
        all_down = all_down && step < 0;
    }
    if (!all_up && !all_down) {
        throw UserError("CSV depth must be strictly increasing or strictly decreasing.");
    }
}

// The LAS unit of the depth column: "FT" or "M". Its own list, stricter than the unit
// normalisation of opened LAS files: no full stops removed, no "foot".
std::string _las_depth_unit(std::string_view unit) {
    const std::string lower = ascii_lower(unit);
    if (lower == "ft" || lower == "feet") {
        return "FT";
    }
    if (lower == "m" || lower == "meter" || lower == "metre" || lower == "meters" ||
        lower == "metres") {
        return "M";
    }
    throw UserError("Depth unit must be ft or m (or the corresponding full name).");
}

std::string _value_text(double value) {
    return format_fixed(value, VALUE_DECIMALS);
}

LasDataSet _las_data_set(const CsvHeader& header, const std::vector<std::string>& las_names,
                         const std::string& depth_unit, std::vector<double> depths, double step,
                         std::vector<GrowingColumn>& columns) {
    LasDataSet las;
    las.version.push_back({"VERS", "", "2.0", "CWLS LOG ASCII STANDARD - VERSION 2.0"});
    las.well.push_back({"STRT", depth_unit, _value_text(depths.front()), "START DEPTH"});
    las.well.push_back({"STOP", depth_unit, _value_text(depths.back()), "STOP DEPTH"});
    las.well.push_back({"STEP", depth_unit, _value_text(step), "STEP"});
    las.well.push_back({"NULL", "", _value_text(NULL_VALUE), "NULL VALUE"});
    las.well.push_back({"COMP", "", std::string(CONVERTER_COMPANY), "COMPANY"});
    las.curves.reserve(las_names.size());
    las.curves.push_back({"DEPT", depth_unit, "", std::move(depths)});
    for (std::size_t i = 1; i < las_names.size(); ++i) {
        las.curves.push_back({las_names[i], header.units[i], "", columns[i].take()});
    }
    return las;
}

}  // namespace

fs::path convert_csv_to_las(const fs::path& csv_path, const std::optional<fs::path>& las_path) {
    return convert_csv_with_notes(csv_path, las_path).las_path;
}

CsvConversion convert_csv_with_notes(const fs::path& csv_path,
                                     const std::optional<fs::path>& las_path) {
    CsvConversion conversion;
    fs::path destination = las_path ? *las_path : _default_destination(csv_path);

    std::error_code error;
    if (!fs::is_regular_file(csv_path, error)) {
        throw UserError("CSV not found: " + csv_path.string());
    }
    if (_resolved(csv_path) == _resolved(destination)) {
        throw UserError("CSV and LAS output paths must be different.");
    }

    CsvReader reader(csv_path);
    const CsvHeader header = _read_header(reader);
    const UpperCase upper;
    const std::vector<std::string> las_names = _las_names(header, upper, conversion.notes);
    std::vector<GrowingColumn> columns = _read_data_rows(reader, header);
    reader.close();

    std::vector<double> depths = columns.front().take();
    _check_depths(depths);
    const std::string depth_unit = _las_depth_unit(header.units.front());
    const double step = _median_step(depths);

    const LasDataSet las =
        _las_data_set(header, las_names, depth_unit, std::move(depths), step, columns);
    write_las_file(destination, las);
    conversion.las_path = std::move(destination);
    return conversion;
}

}  // namespace strata
