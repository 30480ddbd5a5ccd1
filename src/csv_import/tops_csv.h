#pragma once
// Formation tops from a CSV file of two columns, name and depth (in the well's depth unit), one
// top a row, read with the quoting and cell rules of the CSV import. The first row is a header
// when its depth cell is not a number; blank rows are skipped, blank cells past the second
// ignored.

#include <filesystem>
#include <vector>

#include "config/plot_request.h"

namespace strata {

// The tops in file order. Throws UserError with the reader's sentence (unreadable file, text that
// is not UTF-8, a quote never closed) or one naming the row:
// "Tops CSV row {r} has {c} columns; expected 2 (name, depth).",
// "Tops CSV row {r}: the name is empty.", "Tops CSV row {r}: the depth is empty.",
// "Tops CSV row {r}: the depth '{text}' is not a finite number.";
// and "The tops CSV holds no tops." for a file without a top.
std::vector<FormationTop> read_tops_csv(const std::filesystem::path& path);

}  // namespace strata
