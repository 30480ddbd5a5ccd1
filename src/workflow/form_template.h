#pragma once
// A log template put into the plot form of one well: the window's template list and
// stratareel-cli's --template fill the track rows by the same rule.

#include <filesystem>

#include "config/las_inspection.h"
#include "config/log_template.h"
#include "las/las_dataset.h"
#include "workflow/plot_form.h"

namespace strata {

// `form` with the tracks `log_template` gives the well over the form's interval (read as Plot
// reads it) in its first rows, their extras included, and as many rows shown; the rows past them
// keep their values. Throws the interval's sentence (request_from_form) or the template's
// (resolve_template). The form's notes become the template's (which slot took which curve, what
// was left out).
PlotForm form_with_template(PlotForm form, const LogTemplate& log_template, const LasDataSet& data,
                            const std::filesystem::path& las_path, const LasInspection& well);

}  // namespace strata
