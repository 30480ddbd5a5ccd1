#include "render/log_pages.h"

#include <stdexcept>

#include "config/template_files.h"
#include "las/las_well_identity.h"
#include "render/full_heading.h"
#include "render/legend_place.h"
#include "render/page_footer.h"
#include "render/page_header.h"
#include "render/track_header.h"
#include "render/tvd_log.h"
#include "render/watermark.h"

namespace strata {

namespace {

// The tail below the last page's plot area when the sheet has room for it there, else on a page
// of its own after it.
void place_log_tail(std::vector<PageRange>& pages, const PreparedLog& log, double tail_in) {
    PageRange& last = pages.back();
    const double needed_in =
        last.top_margin + (last.page_end - last.page_start) * log.vertical_scale.inches_per_unit +
        tail_in + log.sheet.bottom_in;
    if (needed_in <= log.sheet.height_in) {
        last.tail_in = tail_in;
        return;
    }
    pages.push_back(
        PageRange{last.page + 1, last.page_end, last.page_end, log.sheet.later_top_in, tail_in});
}

plot::Figure tail_page_figure(const PdfLogContent& content, const PdfLogLayout& layout,
                              const PageRange& page) {
    plot::Figure figure;
    figure.width_in = content.sheet.width_in;
    figure.height_in = page_height_in(content.sheet, page, content.vertical_scale.inches_per_unit);
    figure.dpi = PAGE_DPI;
    if (content.tail) {
        add_log_tail(figure, *content.tail, content.tracks, layout.columns, content.sheet,
                     figure.height_in - page.top_margin);
    }
    if (!content.footer_name.empty()) {
        PageRange counted = page;  // numbered after the heading's own pages
        counted.page += content.full_heading.own_pages;
        add_page_footer(figure, content.sheet,
                        page_footer_text(content.footer_name, counted, content.page_count,
                                         content.vertical_scale.unit, drawn_in_tvd(content)));
    }
    return figure;
}

}  // namespace

FullHeading log_full_heading(const LasDataSet& well, const Sheet& sheet, const PlotRequest& request,
                             const HeadingFields* heading_fields) {
    if (request.heading != HeadingStyle::Full) {
        return {};
    }
    const HeadingFields fields = heading_fields != nullptr
                                     ? *heading_fields
                                     : load_template_heading_fields(template_folders());
    return full_heading_layout(sheet, stated_heading(well, fields));
}

std::vector<PageRange> log_page_ranges(const PreparedLog& log, const PlotRequest& request,
                                       double heading_band_in) {
    const std::optional<double> later_top =
        request.page_headers ? std::optional<double>(later_plot_top(log.sheet, log.tracks))
                             : std::nullopt;
    const DepthInterval drawn = drawn_interval(log);  // in TVD for a log drawn in TVD
    std::vector<PageRange> pages =
        all_page_ranges(log.sheet, drawn.start, drawn.end, log.vertical_scale.inches_per_unit,
                        first_plot_top(log.sheet, log.tracks) + heading_band_in, later_top);
    // The tail and a legend at the end of the log share the room below the last plot area.
    const double end_in = (request.tail ? log_tail_height_in(log.tracks) : 0.0) +
                          end_legend_height_in(log.tracks, log.columns, log.sheet);
    if (end_in > 0.0) {
        place_log_tail(pages, log, end_in);
    }
    return pages;
}

LogPages log_pages(const LasDataSet& well, const PreparedLog& log, const PlotRequest& request,
                   const std::string& app_title,
                   const std::optional<std::filesystem::path>& watermark_path,
                   const HeadingFields* heading_fields) {
    const FullHeading heading = log_full_heading(well, log.sheet, request, heading_fields);
    std::vector<PageRange> pages = log_page_ranges(log, request, heading.band_in);

    PdfLogContent content{drawn_depths(well, log),
                          drawn_ascending(log),
                          log.tracks,
                          log.vertical_scale,
                          app_title,
                          request.source_las,
                          nullptr};
    content.tops = drawn_tops(request, log);
    content.survey = log.survey ? &*log.survey : nullptr;
    content.gap_step = log.gap_step;
    content.measured_depth = well.index();
    content.sheet = log.sheet;
    content.columns = log.columns;
    content.scale_ruler = request.scale_ruler;
    content.page_headers = request.page_headers;
    if (request.tail) {
        content.tail =
            log_tail(well, log,
                     heading_fields != nullptr ? *heading_fields
                                               : load_template_heading_fields(template_folders()));
    }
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
    const auto at = static_cast<std::size_t>(index - own_pages);
    const PageRange& page = pages.pages[at];
    plot::Figure figure = page.page_start == page.page_end
                              ? tail_page_figure(pages.content, pages.layout, page)
                              : pdf_page_figure(pages.content, pages.layout, page);
    add_page_legend(figure, pages.content, pages.layout, page, at + 1 == pages.pages.size(),
                    pages.content.tail ? log_tail_height_in(pages.content.tracks) : 0.0);
    return figure;
}

}  // namespace strata
