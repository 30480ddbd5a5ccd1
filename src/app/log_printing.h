#pragma once
// Printing a well's log at actual size: each PDF page's figure painted on its own printed page of
// the figure's size, at 72 units per inch with no margins and no fit-to-page, so that the vertical
// scale on paper is the scale the log was drawn at.

#include "render/log_pages.h"

class QPrinter;

namespace strata {

// Prints the pages of `pages` that `printer` was set to (its page range as a print dialog left
// it: 1-based, all pages when none was chosen) and returns how many were printed. Throws
// UserError when the printer cannot be started or fails part-way.
int print_log_pages(QPrinter& printer, const LogPages& pages);

}  // namespace strata
