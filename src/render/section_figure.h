#pragma once
// The figure of each page of a correlation section, the one description the PDF pages draw: every
// column's tracks placed by its hanging at the section's one scale, its depth track in its own
// depths, its tops across its tracks; on the first page the title block, the well headings and
// the track titles; the correlation lines and the shaded zone across the gaps.

#include <string>
#include <vector>

#include "plot/figure.h"
#include "render/section_sheets.h"

namespace strata {

// What the title block says beside the model: the date the section was drawn ("2024-05-01").
struct SectionTitle {
    std::string date;
};

// The title block's lines: the section's name, its datum, its scale, the date and the wells.
std::vector<std::string> title_block_lines(const SectionModel& model, const SectionTitle& title);

// A column's heading lines: the well's name, its UWI or API (where stated), the depth it hangs
// at, its reference elevation (where known) and its total depth.
std::vector<std::string> well_heading_lines(const SectionModel& model, const SectionColumn& column);

// What a figure is drawn for. A PDF page frames its tracks all round; the segments of the HTML
// page join without a seam: their tracks are framed on the left and right (and at the window's
// top and base), and a top on the boundary of two segments is named once, in the lower one.
enum class SectionOutput { PdfPage, HtmlSegment };

// The figure of `page`, `layout` being section_layout(section).
plot::Figure section_page_figure(const PreparedSection& section, const SectionLayout& layout,
                                 const SectionPage& page, const SectionTitle& title,
                                 SectionOutput output = SectionOutput::PdfPage);

// The tile `page` of `print` cut from `band`, the figure of its band of the sheet: the band moved
// so that the tile's part of the sheet lies in its drawing area, the margins left white, the
// registration crosses and the tile's label ("B3", and `name` with its row and column) on top.
plot::Figure tile_figure(const plot::Figure& band, const SectionPrint& print,
                         const SectionSheetPage& page, const std::string& name);

}  // namespace strata
