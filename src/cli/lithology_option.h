#pragma once
// The --lithology option of stratareel-cli: a table of lithology intervals for the column placed
// by --track lithology, or for a column added after the form's tracks.

#include <filesystem>

#include "workflow/plot_form.h"

namespace strata::cli {

// The text of --track that places a lithology column.
inline constexpr const char* LITHOLOGY_TRACK = "lithology";

// Gives the table at `csv` (read_lithology_csv) to every shown lithology row of `form` that takes
// no codes or cutoffs; with none, adds such a column after the shown rows. The record names the
// file relative to the folder of `las_path`. Throws the reader's UserError, or "--lithology adds a
// column, but the plot has six tracks already."
void apply_lithology_table(const std::filesystem::path& csv, const std::filesystem::path& las_path,
                           PlotForm& form);

}  // namespace strata::cli
