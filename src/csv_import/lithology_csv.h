#pragma once
// Lithology intervals from a CSV file whose header row names its columns: top, base, lithology
// and an optional description, in any order among others (Top/From/Top Depth, Base/Bottom/To,
// Lithology/Lith/Rock, Description/Remarks; letter case and a bracketed unit aside). Cells as
// the tops CSV reads them: commas, semicolons (with decimal commas) or tabs, quoting, a BOM.

#include <filesystem>
#include <vector>

#include "config/lithology_intervals.h"
#include "config/plot_request.h"

namespace strata {

// The intervals sorted by top. The lithology is a key, an FGDC number or a common spelling
// (lithology_key); gaps between intervals stay blank. Throws UserError with the reader's sentence
// or one naming the row of the file ({f} is its name):
// "Row 1 of {f} names no top, base and lithology columns; title them Top, Base and Lithology.",
// "Row {r} of {f} has {c} columns; expected {n} (as the header)." for cells past the header's,
// "Row {r} of {f}: the top is empty." (base, lithology alike),
// "Row {r} of {f}: the top '{text}' is not a finite number." (base alike),
// "Row {r} of {f}: the base {b} lies above the top {t}." (or "lies at the top"),
// "Row {r} of {f}: the lithology '{text}' is not known; use one of {keys} or an FGDC number.",
// "Row {r} of {f}: the interval {t}–{b} overlaps row {s} ({t2}–{b2}).",
// and "{f} holds no lithology intervals." for a file without one.
std::vector<LithologyInterval> read_lithology_csv(const std::filesystem::path& path);

// Reads the table of every lithology track of `request` that names a file and holds no
// intervals yet, the file's name taken relative to `las_folder` (an absolute one as it is).
void read_lithology_tables(PlotRequest& request, const std::filesystem::path& las_folder);

}  // namespace strata
