#pragma once
// The pages of a well's PDF log as figures, one at a time: what the PDF writer adds to its
// document and what a printer prints, from the same prepared log, so that the two never differ.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/heading_fields.h"
#include "config/plot_request.h"
#include "las/las_dataset.h"
#include "plot/figure.h"
#include "render/page_ranges.h"
#include "render/pdf_page.h"
#include "render/prepared_log.h"

namespace strata {

struct LogPages {
    PdfLogContent content;
    PdfLogLayout layout;
    std::vector<PageRange> pages;  // in order; pages[i].page == i
};

// The printed pages: the full heading's own pages (content.full_heading.own_pages), then the
// log's.
int log_page_count(const LogPages& pages);

// The pages of `well` prepared as `log` (prepare_log of `request`). `well`, `log` and `request`
// must outlive the result: its content points into their depths, tracks and tops.
// `watermark_path`, when it names an existing file, is drawn faintly on every page. The full
// heading's fields are `heading_fields`, else those of the template folders (template_folders),
// read only when the request asks for the heading.
LogPages log_pages(const LasDataSet& well, const PreparedLog& log, const PlotRequest& request,
                   const std::string& app_title,
                   const std::optional<std::filesystem::path>& watermark_path = {},
                   const HeadingFields* heading_fields = nullptr);

// The full heading of `well` on `sheet` as `request` asks (none without it), from
// `heading_fields`, else those of the template folders.
FullHeading log_full_heading(const LasDataSet& well, const Sheet& sheet, const PlotRequest& request,
                             const HeadingFields* heading_fields = nullptr);

// The pages of `log` (prepare_log of `request`) on its sheet, their plot areas below the first
// page's header (and `heading_band_in` more of a full heading sharing the first page) and, when
// the request asks for them, below the later pages' headers; with the tail, the last page keeps
// room for it below its plot area, or a page of the tail alone (page_start == page_end) follows.
// The full heading's own pages, if any, come before these.
std::vector<PageRange> log_page_ranges(const PreparedLog& log, const PlotRequest& request,
                                       double heading_band_in = 0.0);

// The figure of printed page `index` (0-based, below log_page_count), exactly as the PDF writes
// it: a page of the full heading, or of the log.
plot::Figure log_page_figure(const LogPages& pages, int index);

}  // namespace strata
