#include "render/legend_place.h"

#include <optional>
#include <vector>

#include "render/pattern_legend.h"

namespace strata {

namespace {

// Between the legend and the last track or the plot area's bottom edge.
constexpr double LEGEND_GAP_IN = 0.12;

// The legend beside the tracks stays within this height, which every first page's plot area
// holds, so that the first and the last page tell alike where it goes.
constexpr double BESIDE_TRACKS_HEIGHT_IN = 4.0;

struct LegendBox {
    double left_in = 0.0;
    double width_in = 0.0;
};

// The box right of the last track, if the legend fits there whole.
std::optional<LegendBox> beside_tracks(const PdfLogContent& content, const PdfLogLayout& layout,
                                       std::size_t count) {
    const TrackColumns& columns = layout.columns;
    if (columns.lefts.empty()) {
        return std::nullopt;
    }
    const double left = columns.lefts.back() + columns.widths.back() + LEGEND_GAP_IN;
    const double width = content.sheet.column_left_in + content.sheet.column_width_in - left;
    if (width < LEGEND_ENTRY_WIDTH_IN ||
        legend_rows(count, width) * LEGEND_ROW_HEIGHT_IN > BESIDE_TRACKS_HEIGHT_IN) {
        return std::nullopt;
    }
    return LegendBox{left, width};
}

}  // namespace

void add_page_legend(plot::Figure& figure, const PdfLogContent& content, const PdfLogLayout& layout,
                     const PageRange& page, bool last_page) {
    const std::vector<LegendEntry> entries = fill_legend_entries(content.tracks);
    if (entries.empty() || (page.page != 0 && !last_page)) {
        return;
    }
    const PlotArea area = plot_area(page, content.vertical_scale.inches_per_unit, figure.height_in);
    if (const auto box = beside_tracks(content, layout, entries.size())) {
        if (page.page == 0) {
            add_pattern_legend(figure, entries, box->left_in, figure.height_in - area.top,
                               box->width_in);
        }
        return;
    }
    // At the end of the log, below the last page's plot area.
    const double width = content.sheet.column_width_in;
    const double needed = legend_rows(entries.size(), width) * LEGEND_ROW_HEIGHT_IN + LEGEND_GAP_IN;
    if (!last_page || area.bottom - content.sheet.bottom_in < needed) {
        return;
    }
    add_pattern_legend(figure, entries, content.sheet.column_left_in,
                       figure.height_in - area.bottom + LEGEND_GAP_IN, width);
}

}  // namespace strata
