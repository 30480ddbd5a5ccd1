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
std::optional<LegendBox> beside_tracks(const TrackColumns& columns, const Sheet& sheet,
                                       std::size_t count) {
    if (columns.lefts.empty()) {
        return std::nullopt;
    }
    const double left = columns.lefts.back() + columns.widths.back() + LEGEND_GAP_IN;
    const double width = sheet.column_left_in + sheet.column_width_in - left;
    if (width < LEGEND_ENTRY_WIDTH_IN ||
        legend_rows(count, width) * LEGEND_ROW_HEIGHT_IN > BESIDE_TRACKS_HEIGHT_IN) {
        return std::nullopt;
    }
    return LegendBox{left, width};
}

double at_end_height_in(std::size_t count, const Sheet& sheet) {
    return legend_rows(count, sheet.column_width_in) * LEGEND_ROW_HEIGHT_IN + LEGEND_GAP_IN;
}

}  // namespace

double end_legend_height_in(std::span<const PreparedTrack> tracks, const TrackColumns& columns,
                            const Sheet& sheet) {
    const std::vector<LegendEntry> entries = fill_legend_entries(tracks);
    if (entries.empty() || beside_tracks(columns, sheet, entries.size())) {
        return 0.0;
    }
    return at_end_height_in(entries.size(), sheet);
}

void add_page_legend(plot::Figure& figure, const PdfLogContent& content, const PdfLogLayout& layout,
                     const PageRange& page, bool last_page, double below_in) {
    const std::vector<LegendEntry> entries = fill_legend_entries(content.tracks);
    if (entries.empty() || (page.page != 0 && !last_page)) {
        return;
    }
    const PlotArea area = plot_area(page, content.vertical_scale.inches_per_unit, figure.height_in);
    if (const auto box = beside_tracks(layout.columns, content.sheet, entries.size())) {
        if (page.page == 0) {
            add_pattern_legend(figure, entries, box->left_in, figure.height_in - area.top,
                               box->width_in);
        }
        return;
    }
    // At the end of the log, below the last page's plot area and tail, in the room the page
    // division kept there.
    if (!last_page) {
        return;
    }
    add_pattern_legend(figure, entries, content.sheet.column_left_in,
                       figure.height_in - area.bottom + below_in + LEGEND_GAP_IN,
                       content.sheet.column_width_in);
}

}  // namespace strata
