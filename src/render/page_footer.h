#pragma once
// The one-line footer of a log's later PDF pages, in the bottom margin below the plot area, so
// that a loose page of a long log names its well, its place among the pages and its depth span.
// The plot geometry and the page division are untouched by it.

#include <string>
#include <string_view>

#include "config/depth_units.h"
#include "config/sheet.h"
#include "plot/figure.h"
#include "render/page_ranges.h"

namespace strata {

// "{well} · page {N} of {M} · {start}–{end} {unit}", N counting from 1, depths as depth labels
// show them; for a log drawn in TVD, whose page ends fall at no round depth, to a tenth and
// followed by "TVD".
std::string page_footer_text(std::string_view well_name, const PageRange& page, int page_count,
                             DepthUnit unit, bool in_tvd = false);

// Adds the footer of a page to its figure, centred in the bottom band of `sheet`.
void add_page_footer(plot::Figure& figure, const Sheet& sheet, std::string text);

}  // namespace strata
