#pragma once
// Deviation surveys of a LAS 3.0 file: an ~Inclinometry, ~Survey, ~Deviation or ~Directional data
// set (its _Definition naming the columns, its _Data one station per line). A set is kept only
// when it is plain: every line splits into one field per defined column and every field is a
// number (the NULL value reads as NaN). Anything else is not kept, with a note.

#include <optional>
#include <string_view>
#include <vector>

#include "las/las_data_section.h"
#include "las/las_dataset.h"

namespace strata {

// The data set's name ("Inclinometry") when `word` (a section title's first word, upper case)
// opens the definition or the data of a survey; `definition` tells which.
std::optional<std::string_view> survey_set_name(std::string_view word, bool& definition);

// The table of one data set, or nothing when it is not plain. `rows` are its data lines
// (comments and blank lines already left out); `delimiter` and `null_value` are the file's.
std::optional<LasSurveyTable> plain_las_survey_table(std::string_view name,
                                                     const std::vector<LasHeaderItem>& definition,
                                                     const std::vector<std::string_view>& rows,
                                                     LasDelimiter delimiter,
                                                     std::optional<double> null_value);

}  // namespace strata
