#pragma once
// Formation tops of a LAS 3.0 file: a ~Tops_Definition section naming the columns and a
// ~Tops_Data section holding one top per line. A data set is read only when it is plain: its
// definition names a top depth column TOPT and a name column TOPN, and every line splits into one
// field per defined column, its depth a number (or the NULL value, which skips the line) and its
// name non-empty text. Anything else is not read as tops and is no error: a well does not fail
// for a section it does not need.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "las/las_data_section.h"
#include "las/las_dataset.h"

namespace strata {

// The tops of one data set in the order of its lines, or nothing when the set is not plain.
// `rows` are its data lines (comments and blank lines already left out); `delimiter` is the
// file's DLM (automatic: commas when a line holds one outside quotes, else blanks); `null_value`
// the file's NULL, if any. Fields may be wrapped in double quotes, which are removed.
std::optional<std::vector<LasTop>> plain_las_tops(const std::vector<LasHeaderItem>& definition,
                                                  const std::vector<std::string_view>& rows,
                                                  LasDelimiter delimiter,
                                                  std::optional<double> null_value);

// The fields of one data line of a LAS 3.0 data set, as plain_las_tops splits them, and a field
// read as a whole number (nothing when it is not one).
std::vector<std::string> las_data_set_fields(std::string_view line, LasDelimiter delimiter);
std::optional<double> las_data_set_number(std::string_view field);

}  // namespace strata
