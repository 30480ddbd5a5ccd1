#include "render/log_pages.h"

#include <stdexcept>

#include "config/template_files.h"
#include "las/las_well_identity.h"
#include "render/full_heading.h"
#include "render/track_header.h"
#include "render/watermark.h"

namespace strata {

namespace {

FullHeading full_heading_of(const LasDataSet& well, const Sheet& sheet, const PlotRequest& request,
                            const HeadingFields* heading_fields) {
    if (request.heading != HeadingStyle::Full) {
        return {};
    }
    const HeadingFields fields =
        heading_fields ? *heading_fields : load_template_heading_fields(template_folders());
    return full_heading_layout(sheet, stated_heading(well, fields));
}

}  // namespace

LogPages log_pages(const LasDataSet& well, const PreparedLog& log, const PlotRequest& request,
                   const std::string& app_title,
                   const std::optional<std::filesystem::path>& watermark_path,
                   const HeadingFields* heading_fields) {
    const FullHeading heading = full_heading_of(well, log.sheet, request, heading_fields);
    std::vector<PageRange> pages = all_page_ranges(
        log.sheet, log.effective.start, log.effective.end, log.vertical_scale.inches_per_unit,
        first_plot_top(log.sheet, log.tracks) + heading.band_in);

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
        content.page_count = static_cast<int>(pages.size()) + heading.own_pages;
    }
    content.full_heading = heading;
    // Decoded and resized once for all pages: the same pixels on every page, stored once.
    content.watermark = watermark_pixels(watermark_path, PAGE_DPI, log.sheet.height_in);
    PdfLogLayout layout = pdf_log_layout(content);
    return LogPages{std::move(content), std::move(layout), std::move(pages)};
}

int log_page_count(const LogPages& pages) {
    return pages.content.full_heading.own_pages + static_cast<int>(pages.pages.size());
}

plot::Figure log_page_figure(const LogPages& pages, int index) {
    if (index < 0 || index >= log_page_count(pages)) {
        throw std::out_of_range("log_page_figure: no such page");
    }
    const int own_pages = pages.content.full_heading.own_pages;
    if (index < own_pages) {
        return heading_page_figure(pages.content, index);
    }
    return pdf_page_figure(pages.content, pages.layout,
                           pages.pages[static_cast<std::size_t>(index - own_pages)]);
}

}  // namespace strata
