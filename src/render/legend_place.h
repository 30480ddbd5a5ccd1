#pragma once
// Where a PDF log carries its pattern legend: right of the last track on the first page when the
// column leaves room there for one entry across and every row, else at the end of the log, below
// the last page's plot area (and the tail), where the page division keeps room for it; a log
// without patterns has none.

#include <span>

#include "config/sheet.h"
#include "plot/figure.h"
#include "render/page_ranges.h"
#include "render/pdf_page.h"

namespace strata {

// The height the legend takes at the end of the log (0 when it goes beside the tracks or the log
// has no patterns), which the page division keeps below the last plot area.
double end_legend_height_in(std::span<const PreparedTrack> tracks, const TrackColumns& columns,
                            const Sheet& sheet);

// Adds the legend to `figure`, the page `page` of the log, when it goes on that page; at the end
// of the log it stands `below_in` (the tail's height, if any) under the plot area.
void add_page_legend(plot::Figure& figure, const PdfLogContent& content, const PdfLogLayout& layout,
                     const PageRange& page, bool last_page, double below_in = 0.0);

}  // namespace strata
