#pragma once
// Where a PDF log carries its pattern legend: right of the last track on the first page when the
// column leaves room there for one entry across and every row, else below the plot area of the
// last page when the page leaves room there; a log without patterns has none.

#include "plot/figure.h"
#include "render/page_ranges.h"
#include "render/pdf_page.h"

namespace strata {

// Adds the legend to `figure`, the page `page` of the log, when it goes on that page.
void add_page_legend(plot::Figure& figure, const PdfLogContent& content, const PdfLogLayout& layout,
                     const PageRange& page, bool last_page);

}  // namespace strata
