#pragma once
// Formation tops from a CSV file of two columns, name and depth (in the well's depth unit), one
// top a row, read with the quoting and cell rules of the CSV import; cells parted by commas, or
// by semicolons (depths may then have a decimal comma) or tabs, as the first row shows. The first
// row is a header when its second cell is not a number, or when it names both columns among
// others; its titles set the columns' order (Name/Surface/Top/Formation/Horizon/Marker and
// MD/Depth/TopDepth/Top MD, letter case and a bracketed unit aside), else name then depth. Blank
// rows are skipped, blank cells past the last column ignored.

#include <filesystem>
#include <vector>

#include "config/plot_request.h"

namespace strata {

// The tops in file order. Throws UserError with the reader's sentence (unreadable file, text that
// is not UTF-8, a quote never closed) or one naming the row:
// "The tops CSV separates its columns with '|'; use commas, semicolons or tabs.",
// "Tops CSV row {r} has {c} columns; expected 2 (name, depth)." (or "expected {n} (as the
// header)." when the header names more columns),
// "Tops CSV row {r}: the name is empty.", "Tops CSV row {r}: the depth is empty.",
// "Tops CSV row {r}: the depth '{text}' is not a finite number.";
// and "The tops CSV holds no tops." for a file without a top.
std::vector<FormationTop> read_tops_csv(const std::filesystem::path& path);

}  // namespace strata
