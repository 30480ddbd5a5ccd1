#pragma once
// The rules every tops CSV is read by, whether it holds the tops of one well or a table of many:
// the separator of the file, the titles of a header row, blank rows and cells, and depth cells.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "csv_import/csv_reader.h"

namespace strata {

// Column titles of common tops exports, as title_key writes them.
std::span<const std::string_view> top_name_titles();   // "name", "surface", "top", ...
std::span<const std::string_view> top_depth_titles();  // "md", "depth", "topdepth", ...

// A column title compared without letter case, blanks, underscores, dashes and a unit in
// brackets: "Top MD (m)" -> "topmd".
std::string title_key(std::string_view cell);

// The first column of `record` whose title is among `titles`, the titles tried in their order.
std::optional<std::size_t> titled_column(const CsvRecord& record,
                                         std::span<const std::string_view> titles);

// True when every cell of `record` is blank.
bool is_blank_row(const CsvRecord& record);

// The number of cells of `record`, blank cells at its end past `width` not counted.
std::size_t counted_cells(const CsvRecord& record, std::size_t width);

// The separator of the file, from its first row read as comma-separated: a first row of one cell
// that holds a semicolon or a tab is separated by it. Throws UserError
// "The tops CSV separates its columns with '|'; use commas, semicolons or tabs." (`table` names
// the file's kind in place of "tops").
char tops_csv_separator(const std::filesystem::path& path, std::string_view table = "tops");

// A depth cell (trimmed); with semicolons between cells, a decimal comma ("1200,5") as
// spreadsheets of many countries write it. nullopt when it is no number.
std::optional<double> tops_csv_depth(std::string_view cell, char separator);

}  // namespace strata
