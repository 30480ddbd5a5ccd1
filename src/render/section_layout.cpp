#include "render/section_layout.h"

#include <algorithm>
#include <cmath>

#include "config/sheet.h"
#include "config/track_layout.h"
#include "plot/figure.h"
#include "render/track_header.h"

namespace strata {

namespace {

// A remainder this small past a page boundary makes no further page (as the log's pages).
constexpr double PAGE_REMAINDER_TOLERANCE = 1e-8;
constexpr double HEADER_CLEARANCE_IN = 0.1;

SectionColumnPlace column_place(double left_in, const SectionLog& log) {
    SectionColumnPlace place;
    place.left_in = left_in;
    place.band_left_in = left_in + SECTION_DEPTH_TRACK_IN;
    place.track_gap_in = track_gap_in(log.tracks.size());
    double at = place.band_left_in;
    for (std::size_t i = 0; i < log.track_widths_in.size(); ++i) {
        if (i > 0) {
            at += place.track_gap_in;
        }
        place.tracks.push_back({at, log.track_widths_in[i]});
        at += log.track_widths_in[i];
    }
    place.band_right_in = at;
    return place;
}

double track_titles_in(const std::vector<SectionLog>& logs) {
    double reach_pt = 0.0;
    for (const SectionLog& log : logs) {
        reach_pt = std::max(reach_pt, curve_header_reach_pt(log.tracks));
    }
    return std::max(SECTION_TRACK_TITLES_IN,
                    reach_pt / plot::POINTS_PER_INCH + HEADER_CLEARANCE_IN);
}

}  // namespace

SectionLayout section_layout(const PreparedSection& section, double longest_page_in) {
    const SectionModel& model = section.model;
    SectionLayout layout;
    layout.inches_per_unit = model.scale.inches_per_unit;
    double at = SECTION_MARGIN_IN;
    for (std::size_t i = 0; i < section.logs.size(); ++i) {
        if (i > 0) {
            at += model.gaps_inches.at(i - 1);
        }
        layout.columns.push_back(column_place(at, section.logs[i]));
        at = layout.columns.back().band_right_in;
    }
    layout.width_in = std::max(at + SECTION_MARGIN_IN, SECTION_LEAST_WIDTH_IN);
    layout.first_plot_top_in = SECTION_MARGIN_IN + SECTION_TITLE_BLOCK_IN + SECTION_HEADING_IN +
                               track_titles_in(section.logs);

    const double start = model.window.top;
    const double end = model.window.base;
    const double ipu = layout.inches_per_unit;
    const double first_capacity = longest_page_in - layout.first_plot_top_in - SECTION_MARGIN_IN;
    const double later_capacity = longest_page_in - 2 * SECTION_MARGIN_IN;
    double top = start;
    for (int page = 0; top < end; ++page) {
        // Each boundary from the start and whole capacities, so that nothing drifts.
        const double reach = first_capacity + (page == 0 ? 0.0 : page * later_capacity);
        double bottom = start + reach / ipu;
        if (bottom >= end - PAGE_REMAINDER_TOLERANCE) {
            bottom = end;
        }
        SectionPage sheet;
        sheet.page = page;
        sheet.top_depth = top;
        sheet.bottom_depth = bottom;
        sheet.plot_top_in = page == 0 ? layout.first_plot_top_in : SECTION_MARGIN_IN;
        sheet.plot_height_in = (bottom - top) * ipu;
        sheet.height_in = sheet.plot_top_in + sheet.plot_height_in + SECTION_MARGIN_IN;
        layout.pages.push_back(sheet);
        top = bottom;
    }
    return layout;
}

double page_inches_at(const SectionPage& page, double inches_per_unit, double depth) {
    return page.plot_top_in + (depth - page.top_depth) * inches_per_unit;
}

}  // namespace strata
