#pragma once
// Our LAS reader: LAS 1.2, 2.0 (wrapped or not) and the log sections of LAS 3.0, as real files
// write them. Faults that would misread data (a row that does not add up to the curves, no ~A
// section, no curves) throw UserError naming the fault and its line number; it never guesses.

#include <filesystem>
#include <string_view>

#include "las/las_dataset.h"

namespace strata {

// Reads the file at `path`. Throws UserError when it cannot be read or is not a readable LAS file.
LasDataSet read_las(const std::filesystem::path& path);

// Parses LAS text already in memory (any supported encoding; see read_las).
LasDataSet parse_las(std::string_view bytes);

}  // namespace strata
