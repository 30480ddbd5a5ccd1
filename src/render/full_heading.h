#pragma once
// The full heading of a log, as service-company prints head theirs: the well's identity, its
// elevations, the run and the mud in labelled boxes, section by section, then the remarks, one
// line each. It fills the first page below the title, above the track headers; a heading taller
// than half the first page's log takes whole pages of its own before the log instead.

#include <span>
#include <string>
#include <vector>

#include "config/heading_fields.h"
#include "config/sheet.h"
#include "plot/figure.h"

namespace strata {

// One labelled box: the label small above the value, or a line of remarks (label empty).
struct HeadingCell {
    std::string label;
    std::string value;
    double left_in = 0.0;  // from the page's left edge
    double width_in = 0.0;
};

// A row of the heading placed on its page: a section's title row, or a row of cells.
struct HeadingRow {
    int page = 0;         // 0 for the first page the heading stands on
    double top_in = 0.0;  // from the heading's top on that page
    double height_in = 0.0;
    std::string title;  // a section's title (its row holds no cells)
    std::vector<HeadingCell> cells;
};

struct FullHeading {
    std::vector<HeadingRow> rows;
    // Whole pages before the log's first page; 0 when the heading stands on that page.
    int own_pages = 0;
    // Inches the heading takes on the log's first page, its gap below included (0 with own
    // pages): the log's first plot area starts that much lower.
    double band_in = 0.0;
};

// True when the heading stands on the log's first page: the short identity columns of that page
// (well_header.h) would only repeat its boxes and are left out.
bool heading_on_first_page(const FullHeading& heading);

// The rows of `blocks` laid out across `sheet` from its header_bottom_in down: a box row holds
// as many boxes as the column takes at 2.6 in or more each. Empty blocks give no heading.
FullHeading full_heading_layout(const Sheet& sheet, std::span<const HeadingBlock> blocks);

// Adds the rows of heading page `page` to `figure` (a page of `sheet`), the heading's top at the
// sheet's header_bottom_in; values too wide for their box are cut with "…".
void add_full_heading(plot::Figure& figure, const Sheet& sheet, const FullHeading& heading,
                      int page);

// The blocks as one escaped table for the HTML page's header, a row per field under a row per
// section; an empty text for no blocks.
std::string full_heading_html(std::span<const HeadingBlock> blocks);

}  // namespace strata
