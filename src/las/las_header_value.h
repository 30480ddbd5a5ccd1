#pragma once
// What a header item's value says: a number, or nothing at all. One rule for every reader of
// header values (the well's identity on a log, a section's elevations and coordinates).

#include <optional>
#include <string_view>

#include "las/las_dataset.h"

namespace strata {

// The number a value writes, blanks around it aside ("1234.5", "+12", "-3e2"); nullopt for any
// other text.
std::optional<double> header_number(std::string_view value);

// The file's NULL as the ~Well section writes it, trimmed; empty when it has none.
std::string_view header_null(const LasDataSet& well);

// True for a value that says nothing: blank, "UNKNOWN", "NONE", "N/A" or "-" (letter case
// aside), or the file's NULL `null` (as written, or as the same number: -999.2500 is -999.25).
bool says_nothing(std::string_view value, std::string_view null);

}  // namespace strata
