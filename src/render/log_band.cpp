#include "render/log_band.h"

#include <optional>

#include "render/data_window.h"
#include "render/depth_column.h"
#include "render/depth_labels.h"
#include "render/formation_tops.h"
#include "render/html_segments.h"
#include "render/lithology_column.h"
#include "render/track_panel.h"
#include "render/tvd_log.h"

namespace strata {

plot::Figure log_band_figure(std::span<const double> depth, const PreparedLog& log,
                             std::span<const FormationTop> tops, double top_depth,
                             double bottom_depth, const VerticalScale& scale,
                             std::span<const double> measured_depth) {
    plot::Figure figure;
    figure.width_in = log.columns.page_width;
    figure.height_in = (bottom_depth - top_depth) * scale.inches_per_unit;
    figure.dpi = HTML_FIGURE_DPI;
    const std::optional<DataWindow> window = data_window(
        depth, top_depth, bottom_depth, drawn_ascending(log), log.gap_step, measured_depth);
    const PanelPlace place_of_first{0, 0.0, 1.0, top_depth, bottom_depth};
    figure.axes.reserve(log.tracks.size());
    for (std::size_t i = 0; i < log.tracks.size(); ++i) {
        PanelPlace place = place_of_first;
        place.position = static_cast<int>(i);
        figure.axes.push_back(track_panel(log.tracks[i], place, log.columns, depth, window, scale,
                                          scale.unit, PanelVariant::HtmlSegment));
    }
    add_lithology_names(figure, log.tracks, place_of_first, log.columns);
    add_formation_tops(figure, tops, place_of_first, log.columns, TopNames::EveryTop);
    add_depth_column(figure, place_of_first, log.columns, scale, PanelVariant::HtmlSegment);
    // As a segment: the lines of a label standing just above the band show their lower part.
    add_depth_label_lines(figure, log.survey ? &*log.survey : nullptr, scale.major, place_of_first,
                          log.columns, true);
    return figure;
}

LogHead log_head(const LogPages& pages) {
    LogHead head;
    head.first_page = log_page_figure(pages, 0);
    head.titles_top_in = pages.content.sheet.header_bottom_in;
    head.tracks_top_in = pages.pages.front().top_margin;
    return head;
}

}  // namespace strata
