#include "render/log_pages.h"

#include <stdexcept>

#include "las/las_well_identity.h"
#include "render/legend_place.h"
#include "render/track_header.h"
#include "render/watermark.h"

namespace strata {

LogPages log_pages(const LasDataSet& well, const PreparedLog& log, const PlotRequest& request,
                   const std::string& app_title,
                   const std::optional<std::filesystem::path>& watermark_path) {
    std::vector<PageRange> pages =
        all_page_ranges(log.sheet, log.effective.start, log.effective.end,
                        log.vertical_scale.inches_per_unit, first_plot_top(log.sheet, log.tracks));

    PdfLogContent content{well.index(), log.depth_ascending, log.tracks, log.vertical_scale,
                          app_title,    request.source_las,  nullptr};
    content.tops = request.tops;
    content.gap_step = log.gap_step;
    content.sheet = log.sheet;
    content.columns = log.columns;
    content.scale_ruler = request.scale_ruler;
    if (request.well_header) {
        content.well_identity = well_identity(well);
        content.footer_name = request.source_las;
        for (const WellIdentityItem& item : content.well_identity) {
            if (item.label == "Well") {
                content.footer_name = item.value;
            }
        }
        content.page_count = static_cast<int>(pages.size());
    }
    // Decoded and resized once for all pages: the same pixels on every page, stored once.
    content.watermark = watermark_pixels(watermark_path, PAGE_DPI, log.sheet.height_in);
    PdfLogLayout layout = pdf_log_layout(content);
    return LogPages{std::move(content), std::move(layout), std::move(pages)};
}

plot::Figure log_page_figure(const LogPages& pages, int index) {
    if (index < 0 || index >= static_cast<int>(pages.pages.size())) {
        throw std::out_of_range("log_page_figure: no such page");
    }
    const PageRange& page = pages.pages[static_cast<std::size_t>(index)];
    plot::Figure figure = pdf_page_figure(pages.content, pages.layout, page);
    add_page_legend(figure, pages.content, pages.layout, page,
                    index + 1 == static_cast<int>(pages.pages.size()));
    return figure;
}

}  // namespace strata
