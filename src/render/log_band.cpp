#include "render/log_band.h"

#include <optional>

#include "render/data_window.h"
#include "render/depth_column.h"
#include "render/formation_tops.h"
#include "render/html_segments.h"
#include "render/track_panel.h"

namespace strata {

plot::Figure log_band_figure(std::span<const double> depth, const PreparedLog& log,
                             std::span<const FormationTop> tops, double top_depth,
                             double bottom_depth) {
    plot::Figure figure;
    figure.width_in = log.columns.page_width;
    figure.height_in = (bottom_depth - top_depth) * log.vertical_scale.inches_per_unit;
    figure.dpi = HTML_FIGURE_DPI;
    const std::optional<DataWindow> window =
        data_window(depth, top_depth, bottom_depth, log.depth_ascending, log.gap_step);
    const PanelPlace place_of_first{0, 0.0, 1.0, top_depth, bottom_depth};
    figure.axes.reserve(log.tracks.size());
    for (std::size_t i = 0; i < log.tracks.size(); ++i) {
        PanelPlace place = place_of_first;
        place.position = static_cast<int>(i);
        figure.axes.push_back(track_panel(log.tracks[i], place, log.columns, depth, window,
                                          log.vertical_scale, log.vertical_scale.unit,
                                          PanelVariant::HtmlSegment));
    }
    add_formation_tops(figure, tops, place_of_first, log.columns, TopNames::EveryTop);
    add_depth_column(figure, place_of_first, log.columns, log.vertical_scale,
                     PanelVariant::HtmlSegment);
    return figure;
}

}  // namespace strata
