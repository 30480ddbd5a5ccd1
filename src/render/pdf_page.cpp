#include "render/pdf_page.h"

#include <cmath>

#include "render/data_window.h"
#include "render/depth_column.h"
#include "render/depth_labels.h"
#include "render/formation_tops.h"
#include "render/lithology_column.h"
#include "render/page_footer.h"
#include "render/page_header.h"
#include "render/scale_ruler.h"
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
    // Top alignment lets the app title and the scale caption share y = 0.976 and line up at their
    // top edges although their font sizes differ.
    item.valign = plot::VAlign::Top;  // the top edge of the text at y
    return item;
}

void add_header(plot::Figure& figure, const PdfLogContent& content) {
    const Sheet& sheet = content.sheet;
    const double title_y = 1.0 - sheet.title_top_in / figure.height_in;
    const double name_y = 1.0 - sheet.name_top_in / figure.height_in;
    figure.texts.push_back(
        header_text(0.5, title_y, content.app_title, {9.0, false}, plot::HAlign::Center));
    figure.texts.push_back(
        header_text(0.5, name_y, content.las_name, {15.0, true}, plot::HAlign::Center));
    figure.texts.push_back(header_text(sheet.caption_left_in / figure.width_in, title_y,
                                       content.vertical_scale.caption, {8.0, false},
                                       plot::HAlign::Left));
}

}  // namespace

PlotArea plot_area(const PageRange& page, double inches_per_unit, double page_height_in) {
    PlotArea area;
    area.height = (page.page_end - page.page_start) * inches_per_unit;
    area.top = page_height_in - page.top_margin;
    area.bottom = area.top - area.height;
    return area;
}

double page_height_in(const Sheet& sheet, const PageRange& page, double inches_per_unit) {
    if (!sheet.last_page_cut_to_log) {
        return sheet.height_in;
    }
    const double needed_in = page.top_margin + (page.page_end - page.page_start) * inches_per_unit +
                             page.tail_in + sheet.bottom_in;
    // A reader's page is whole points high; rounding up keeps the whole bottom band.
    const double needed_pt = std::ceil(needed_in * plot::POINTS_PER_INCH - 1e-6);
    return std::min(sheet.height_in, needed_pt / plot::POINTS_PER_INCH);
}

bool drawn_in_tvd(const PdfLogContent& content) {
    return content.survey != nullptr && content.survey->axis == DepthAxis::Tvd;
}

PdfLogLayout pdf_log_layout(const PdfLogContent& content) {
    PdfLogLayout layout;
    layout.columns =
        content.columns ? *content.columns : track_columns(content.sheet, content.tracks.size());
    layout.horizontal.reserve(content.tracks.size());
    for (std::size_t i = 0; i < content.tracks.size(); ++i) {
        layout.horizontal.push_back(horizontal_ticks(content.tracks[i], layout.columns, i));
    }
    return layout;
}

plot::Figure pdf_page_figure(const PdfLogContent& content, const PageRange& page) {
    return pdf_page_figure(content, pdf_log_layout(content), page);
}

plot::Figure pdf_page_figure(const PdfLogContent& content, const PdfLogLayout& layout,
                             const PageRange& page) {
    const Sheet& sheet = content.sheet;
    const double inches_per_unit = content.vertical_scale.inches_per_unit;
    plot::Figure figure;
    figure.width_in = sheet.width_in;
    figure.height_in = page_height_in(sheet, page, inches_per_unit);
    figure.dpi = PAGE_DPI;
    const double height_in = figure.height_in;

    const PlotArea area = plot_area(page, inches_per_unit, height_in);
    const std::optional<DataWindow> window =
        data_window(content.depth, page.page_start, page.page_end, content.depth_ascending,
                    content.gap_step, content.measured_depth);
    const TrackColumns& columns = layout.columns;
    const PanelVariant variant =
        page.page == 0 ? PanelVariant::PdfFirstPage : PanelVariant::PdfLaterPage;

    figure.axes.reserve(content.tracks.size());
    for (std::size_t i = 0; i < content.tracks.size(); ++i) {
        const PanelPlace place{static_cast<int>(i), area.bottom / height_in,
                               area.height / height_in, page.page_start, page.page_end};
        figure.axes.push_back(track_panel(content.tracks[i], layout.horizontal.at(i), place,
                                          columns, content.depth, window, content.vertical_scale,
                                          content.vertical_scale.unit, variant));
    }
    add_lithology_names(
        figure, content.tracks,
        {0, area.bottom / height_in, area.height / height_in, page.page_start, page.page_end},
        columns);
    add_formation_tops(
        figure, content.tops,
        {0, area.bottom / height_in, area.height / height_in, page.page_start, page.page_end},
        columns, TopNames::EveryTop);
    add_depth_column(
        figure,
        {0, area.bottom / height_in, area.height / height_in, page.page_start, page.page_end},
        columns, content.vertical_scale, variant, content.survey);
    add_depth_label_lines(
        figure, content.survey, content.vertical_scale.major,
        {0, area.bottom / height_in, area.height / height_in, page.page_start, page.page_end},
        columns);
    if (page.page == 0) {
        add_header(figure, content);
        add_curve_headers(figure, content.tracks, columns, area.top);
        if (!heading_on_first_page(content.full_heading)) {
            add_well_header(figure, sheet, content.well_identity, content.app_title,
                            content.las_name);
        }
        if (content.full_heading.own_pages == 0) {
            add_full_heading(figure, sheet, content.full_heading, 0);
        }
        if (content.scale_ruler) {
            add_scale_ruler(figure, sheet, content.vertical_scale);
        }
    }
    if (page.tail_in > 0.0 && content.tail) {
        add_log_tail(figure, *content.tail, content.tracks, columns, sheet, area.bottom);
    }
    if (page.page > 0 && content.page_headers) {
        add_page_header(figure, content.tracks, columns, area.top);
    }
    if (page.page > 0 && !content.footer_name.empty()) {
        PageRange counted = page;  // numbered after the heading's own pages
        counted.page += content.full_heading.own_pages;
        add_page_footer(figure, sheet,
                        page_footer_text(content.footer_name, counted, content.page_count,
                                         content.vertical_scale.unit, drawn_in_tvd(content)));
    }
    place_watermark(figure, content.watermark, (area.top + area.bottom) / 2.0);
    return figure;
}

plot::Figure heading_page_figure(const PdfLogContent& content, int page) {
    plot::Figure figure;
    figure.width_in = content.sheet.width_in;
    figure.height_in = content.sheet.height_in;
    figure.dpi = PAGE_DPI;
    add_header(figure, content);
    add_full_heading(figure, content.sheet, content.full_heading, page);
    return figure;
}

}  // namespace strata
