#pragma once
// The plot command: each well goes the road of the window's Plot (strata::plot_well, with the form
// filled from its companion file or the defaults and the options applied), several wells at a
// time, each with its own files and nothing shared between them.

#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_arguments.h"
#include "cli/progress_board.h"

namespace strata::cli {

// Plots one well. Throws (UserError or a platform error) at the first failure, an HTML failure
// included (after the PDF and the companion file); nothing is written when the request does not
// pass validation.
void plot_well(const PlotOptions& options, std::size_t index, ProgressBoard& board);

// Plots every well of `options`, `options.jobs` at a time; a failing well is reported on the board
// and the others go on. Returns the number of wells that failed.
int plot_wells(const PlotOptions& options, ProgressBoard& board);

}  // namespace strata::cli
