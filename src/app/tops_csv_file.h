#pragma once
// The window's reader of a formation tops file: a CSV of name and depth, one top per row, read
// with the CSV import's quoting and number rules. A first row whose depth cell is not a number is
// a header and skipped; blank rows are skipped; further columns are ignored.

#include <filesystem>
#include <vector>

#include "config/plot_request.h"

namespace strata {

// The tops of the file, in its order. Throws UserError for a file that cannot be read (the CSV
// reader's sentence), "Tops file {name}, row {n}: ..." for a row without a name or a finite
// depth, and "The tops file {name} holds no formation tops." for a file without any.
std::vector<FormationTop> read_tops_csv_file(const std::filesystem::path& path);

}  // namespace strata
