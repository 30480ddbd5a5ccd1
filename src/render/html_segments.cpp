#include "render/html_segments.h"

#include "common/number_format.h"
#include "plot/svg_writer.h"
#include "render/data_window.h"
#include "render/depth_column.h"
#include "render/depth_labels.h"
#include "render/formation_tops.h"
#include "render/lithology_column.h"
#include "render/scale_strip.h"
#include "render/track_header.h"
#include "render/track_panel.h"

namespace strata {

namespace {

constexpr double STRIP_AXES_BOTTOM = 0.1;
constexpr double STRIP_AXES_HEIGHT = 0.22;
// More than half the height of a depth label, which stands centred on its tick.
constexpr double EDGE_LABEL_ROOM_PT = 8.0;

std::string css_pixels(double inches) {
    return format_fixed(inches * CSS_PIXELS_PER_INCH, 8) + "px";
}

plot::Figure html_figure(double width_in, double height_in) {
    plot::Figure figure;
    figure.width_in = width_in;
    figure.height_in = height_in;
    figure.dpi = HTML_FIGURE_DPI;
    return figure;
}

// The strip's horizontal axis is the one that tops the tracks of the first PDF page (the
// resistivity ticks, marks and labels on the top edge only, label size, pad and rotation); the
// track's title stands in the row of cells above the strip instead.
plot::Axes strip_panel(const PreparedTrack& track, int position, const TrackColumns& columns,
                       double strip_height_in) {
    PanelPlace place{position, STRIP_AXES_BOTTOM, STRIP_AXES_HEIGHT, 0.0, 1.0};
    if (strip_height_in != SCALE_STRIP_HEIGHT_IN) {
        // A strip made taller for curve rows keeps its axes where it stands in the usual one.
        place.bottom_fraction = STRIP_AXES_BOTTOM * SCALE_STRIP_HEIGHT_IN / strip_height_in;
        place.height_fraction = STRIP_AXES_HEIGHT * SCALE_STRIP_HEIGHT_IN / strip_height_in;
    }
    plot::Axes axes = scale_strip_panel(track, columns, place);
    axes.title.clear();
    return axes;
}

}  // namespace

std::string svg_element_text(const plot::Figure& figure, std::string_view css_class,
                             double height_in, std::string_view id_prefix,
                             double texts_beyond_top_pt, double texts_beyond_bottom_pt) {
    plot::SvgOptions options;
    options.css_class = std::string(css_class);
    options.width = css_pixels(figure.width_in);
    options.height = css_pixels(height_in);
    options.id_prefix = std::string(id_prefix);
    options.texts_beyond_top_pt = texts_beyond_top_pt;
    options.texts_beyond_bottom_pt = texts_beyond_bottom_pt;
    return plot::render_svg(figure, options);
}

std::string horizontal_scale_strip_svg(const std::vector<PreparedTrack>& tracks,
                                       const TrackColumns& columns, std::string_view id_prefix) {
    const double height_in = scale_strip_height_in(tracks);
    plot::Figure figure = html_figure(columns.page_width, height_in);
    figure.axes.reserve(tracks.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        figure.axes.push_back(strip_panel(tracks[i], static_cast<int>(i), columns, height_in));
    }
    add_curve_headers(figure, tracks, columns,
                      (STRIP_AXES_BOTTOM + STRIP_AXES_HEIGHT) * SCALE_STRIP_HEIGHT_IN);
    return svg_element_text(figure, "x-scale", height_in, id_prefix);
}

std::string segment_svg(std::span<const double> depth, const std::vector<PreparedTrack>& tracks,
                        const SegmentRange& segment, const VerticalScale& vertical_scale,
                        const TrackColumns& columns, bool depth_ascending,
                        std::span<const FormationTop> tops, double gap_step,
                        const LogSurvey* survey, std::span<const double> measured_depth) {
    plot::Figure figure = html_figure(columns.page_width, segment.height_in);
    const std::optional<DataWindow> window =
        data_window(depth, segment.segment_start, segment.segment_end, depth_ascending, gap_step,
                    measured_depth);
    const PanelPlace place_of_first{0, 0.0, 1.0, segment.segment_start, segment.segment_end};
    figure.axes.reserve(tracks.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        PanelPlace place = place_of_first;
        place.position = static_cast<int>(i);
        // The segments carry no depth-axis label: the unit is drawn nowhere.
        figure.axes.push_back(track_panel(tracks[i], place, columns, depth, window, vertical_scale,
                                          vertical_scale.unit, PanelVariant::HtmlSegment));
    }
    add_lithology_names(figure, tracks, place_of_first, columns);
    add_formation_tops(figure, tops, place_of_first, columns,
                       segment.last ? TopNames::EveryTop : TopNames::NotOnTheBottomEdge);
    add_depth_column(figure, place_of_first, columns, vertical_scale, PanelVariant::HtmlSegment);
    add_depth_label_lines(figure, survey, vertical_scale.major, place_of_first, columns, true);
    // The column's two ends have no neighbour to show the other half of a depth label there.
    return svg_element_text(figure, "segment", segment.height_in,
                            std::string("s").append(std::to_string(segment.number)).append("-"),
                            segment.number == 0 ? EDGE_LABEL_ROOM_PT : 0.0,
                            segment.last ? EDGE_LABEL_ROOM_PT : 0.0);
}

}  // namespace strata
