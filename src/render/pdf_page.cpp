#include "render/pdf_page.h"

#include "render/data_window.h"
#include "render/formation_tops.h"
#include "render/page_footer.h"
#include "render/plot_geometry.h"
#include "render/track_header.h"
#include "render/track_panel.h"
#include "render/watermark.h"

namespace strata {

namespace {

plot::FigureText header_text(double x, double y, std::string_view text, plot::Font font,
                             plot::HAlign halign) {
    plot::FigureText item;
    item.x = x;
    item.y = y;
    item.text = std::string(text);
    item.font = font;
    item.halign = halign;
    item.valign = plot::VAlign::Top;  // the top edge of the text at y
    return item;
}

void add_header(plot::Figure& figure, const PdfLogContent& content) {
    figure.texts.push_back(
        header_text(0.5, 0.976, content.app_title, {9.0, false}, plot::HAlign::Center));
    figure.texts.push_back(
        header_text(0.5, 0.942, content.las_name, {15.0, true}, plot::HAlign::Center));
    figure.texts.push_back(header_text(0.105, 0.976, content.vertical_scale.caption, {8.0, false},
                                       plot::HAlign::Left));
}

}  // namespace

PlotArea plot_area(const PageRange& page, double inches_per_unit) {
    PlotArea area;
    area.height = (page.page_end - page.page_start) * inches_per_unit;
    area.top = PAGE_HEIGHT - page.top_margin;
    area.bottom = area.top - area.height;
    return area;
}

PdfLogLayout pdf_log_layout(const PdfLogContent& content) {
    PdfLogLayout layout;
    layout.columns = track_columns(static_cast<int>(content.tracks.size()));
    layout.horizontal.reserve(content.tracks.size());
    for (const PreparedTrack& track : content.tracks) {
        layout.horizontal.push_back(horizontal_ticks(track, layout.columns));
    }
    return layout;
}

plot::Figure pdf_page_figure(const PdfLogContent& content, const PageRange& page) {
    return pdf_page_figure(content, pdf_log_layout(content), page);
}

plot::Figure pdf_page_figure(const PdfLogContent& content, const PdfLogLayout& layout,
                             const PageRange& page) {
    plot::Figure figure;
    figure.width_in = PAGE_WIDTH;
    figure.height_in = PAGE_HEIGHT;
    figure.dpi = PAGE_DPI;

    const PlotArea area = plot_area(page, content.vertical_scale.inches_per_unit);
    const std::optional<DataWindow> window = data_window(
        content.depth, page.page_start, page.page_end, content.depth_ascending, content.gap_step);
    const TrackColumns& columns = layout.columns;
    const PanelVariant variant =
        page.page == 0 ? PanelVariant::PdfFirstPage : PanelVariant::PdfLaterPage;

    figure.axes.reserve(content.tracks.size());
    for (std::size_t i = 0; i < content.tracks.size(); ++i) {
        const PanelPlace place{static_cast<int>(i), area.bottom / PAGE_HEIGHT,
                               area.height / PAGE_HEIGHT, page.page_start, page.page_end};
        figure.axes.push_back(track_panel(content.tracks[i], layout.horizontal.at(i), place,
                                          columns, content.depth, window, content.vertical_scale,
                                          content.vertical_scale.unit, variant));
    }
    add_formation_tops(
        figure, content.tops,
        {0, area.bottom / PAGE_HEIGHT, area.height / PAGE_HEIGHT, page.page_start, page.page_end},
        columns, TopNames::EveryTop);
    if (page.page == 0) {
        add_header(figure, content);
        add_curve_headers(figure, content.tracks, columns, area.top);
        add_well_header(figure, content.well_identity, content.app_title, content.las_name);
    }
    if (page.page > 0 && !content.footer_name.empty()) {
        add_page_footer(figure, page_footer_text(content.footer_name, page, content.page_count,
                                                 content.vertical_scale.unit));
    }
    place_watermark(figure, content.watermark, (area.top + area.bottom) / 2.0);
    return figure;
}

}  // namespace strata
