#include "render/depth_column.h"

#include <cmath>
#include <limits>
#include <string>

#include "plot/ticks.h"
#include "render/depth_labels.h"
#include "render/depth_ticks.h"

namespace strata {

namespace {

using plot::POINTS_PER_INCH;
// As the depth labels and major marks left of the first track.
constexpr double LABEL_SIZE_PT = 8.0;
constexpr double MARK_LENGTH_PT = 3.0;
constexpr double MARK_WIDTH_PT = 0.55;
constexpr double UNIT_SIZE_PT = 7.0;
// Clear of the half of the top edge's depth label that stands above the plot area.
constexpr double UNIT_RAISE_PT = 6.0;

plot::Axes marks_axes(const PanelPlace& place, const DepthColumn& column,
                      const TrackColumns& columns, const std::vector<double>& depths) {
    plot::Axes axes;
    axes.left = column.left / columns.page_width;
    axes.width = column.width / columns.page_width;
    axes.bottom = place.bottom_fraction;
    axes.height = place.height_fraction;
    axes.y_top = place.top_depth;
    axes.y_bottom = place.bottom_depth;
    plot::clear_frame_and_ticks(axes);
    const double mark = MARK_LENGTH_PT / POINTS_PER_INCH / column.width;
    const double gap = std::numeric_limits<double>::quiet_NaN();
    plot::LineSeries marks;
    marks.color = plot::Color::grey(0.55);
    marks.width_pt = MARK_WIDTH_PT;
    for (const double depth : depths) {
        for (const auto& [from, to] : {std::pair{0.0, mark}, std::pair{1.0 - mark, 1.0}}) {
            marks.x.insert(marks.x.end(), {from, to, gap});
            marks.y.insert(marks.y.end(), {depth, depth, gap});
        }
    }
    axes.lines.push_back(std::move(marks));
    return axes;
}

}  // namespace

void add_depth_column(plot::Figure& figure, const PanelPlace& place, const TrackColumns& columns,
                      const VerticalScale& vertical_scale, PanelVariant variant,
                      const LogSurvey* survey) {
    if (!columns.depth_column) {
        return;
    }
    const DepthColumn& column = *columns.depth_column;
    const std::vector<double> depths =
        depth_ticks(place.top_depth, place.bottom_depth, vertical_scale.major);
    figure.axes.push_back(marks_axes(place, column, columns, depths));
    const double centre = (column.left + column.width / 2.0) / columns.page_width;
    const double span = place.bottom_depth - place.top_depth;
    for (const double depth : depths) {
        plot::FigureText label;
        label.x = centre;
        label.y =
            place.bottom_fraction + place.height_fraction * (place.bottom_depth - depth) / span;
        label.text = plot::tick_label(depth);
        label.font = plot::Font{LABEL_SIZE_PT, false};
        label.halign = plot::HAlign::Center;
        label.valign = plot::VAlign::Center;
        figure.texts.push_back(std::move(label));
    }
    if (variant != PanelVariant::HtmlSegment) {
        plot::FigureText unit;
        unit.x = centre;
        unit.y = place.bottom_fraction + place.height_fraction +
                 UNIT_RAISE_PT / POINTS_PER_INCH / figure.height_in;
        unit.text = depth_title(survey, vertical_scale.unit);
        unit.font = plot::Font{UNIT_SIZE_PT, false};
        unit.halign = plot::HAlign::Center;
        unit.valign = plot::VAlign::Bottom;
        figure.texts.push_back(std::move(unit));
    }
}

}  // namespace strata
