#include "render/track_panel.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "config/range_presets.h"
#include "plot/tick_layout.h"
#include "render/decimal_grid.h"
#include "render/depth_ticks.h"
#include "render/edge_markers.h"
#include "render/lithology_column.h"
#include "render/off_scale_lines.h"
#include "render/track_curves.h"

namespace strata {

namespace {

using plot::POINTS_PER_INCH;
constexpr double CURVE_WIDTH_PT = 0.8;
constexpr double TITLE_RAISE_PT = 29.0;
constexpr double TITLE_SIZE_PT = 9.0;
constexpr double DEPTH_LABEL_SIZE_PT = 9.0;
constexpr double X_LABEL_SIZE_PT = 6.0;
constexpr double X_LABEL_PAD_PT = 1.0;
constexpr double DEPTH_MAJOR_LENGTH_PT = 3.0;
constexpr double DEPTH_MINOR_LENGTH_PT = 1.0;
constexpr double DEPTH_TICK_LABEL_SIZE_PT = 8.0;

constexpr plot::TickSides NO_TICKS{false, false, false, false};

plot::AxisScale axis_scale(const PreparedTrack& track) {
    return track.horizontal_scale == HorizontalScale::Log ? plot::AxisScale::Log
                                                          : plot::AxisScale::Linear;
}

void set_horizontal_axis(plot::Axes& axes, const PreparedTrack& track, const plot::AxisTicks& ticks,
                         const TrackColumns& columns, PanelVariant variant) {
    axes.xscale = axis_scale(track);
    axes.xmin = track.limits.left;
    axes.xmax = track.limits.right;
    plot::AxisStyle& x = axes.xaxis;
    // Every variant takes the same positions, so that the grid of a later page or a segment runs
    // on under the ticks the first page and the strip label.
    x.major.positions = ticks.major;
    x.major.labels = ticks.major_labels;
    x.minor.positions = ticks.minor;
    x.minor_labels = false;
    x.labels_inside = true;
    x.major_grid = plot::GridStyle{plot::Color::grey(0.84), 0.4};
    x.minor_grid.reset();
    if (has_decimal_grid(track)) {
        x.major_grid = plot::GridStyle{plot::Color::grey(0.6), 0.5};
        x.minor_grid = plot::GridStyle{plot::Color::grey(0.84), 0.3};
    }
    if (variant == PanelVariant::PdfFirstPage) {
        // Marks and labels on the top edge only.
        x.major_sides = {false, false, true, true};
        x.minor_sides = {false, false, true, false};
        x.label_size_pt = X_LABEL_SIZE_PT;
        x.label_pad_pt = X_LABEL_PAD_PT;
        x.label_rotation_deg = columns.label_rotation_deg;
    } else {
        x.major_sides = NO_TICKS;
        x.minor_sides = NO_TICKS;
    }
}

void set_depth_axis(plot::Axes& axes, const PanelPlace& place, const VerticalScale& vertical_scale,
                    bool labels_left_of_track) {
    axes.y_top = place.top_depth;
    axes.y_bottom = place.bottom_depth;
    plot::AxisStyle& y = axes.yaxis;
    y.major.positions = depth_ticks(place.top_depth, place.bottom_depth, vertical_scale.major);
    y.minor.positions = depth_ticks(place.top_depth, place.bottom_depth, vertical_scale.minor);
    y.minor_labels = false;
    y.major_grid = plot::GridStyle{plot::Color::grey(0.55), 0.55};
    y.minor_grid = plot::GridStyle{plot::Color::grey(0.83), 0.3};
    y.major_length_pt = DEPTH_MAJOR_LENGTH_PT;
    y.minor_length_pt = DEPTH_MINOR_LENGTH_PT;
    y.label_size_pt = DEPTH_TICK_LABEL_SIZE_PT;
    if (place.position == 0 && labels_left_of_track) {
        y.major_sides = {true, true, false, false};
        y.minor_sides = {true, false, false, false};
    } else {
        y.major_sides = NO_TICKS;
        y.minor_sides = NO_TICKS;
    }
}

}  // namespace

plot::AxisTicks horizontal_ticks(const PreparedTrack& track, const TrackColumns& columns,
                                 std::size_t position) {
    if (is_lithology_track(track)) {
        return {};  // a column of rocks has no horizontal scale
    }
    plot::AxisStyle style;
    if (std::optional<PresetTicks> fixed = preset_major_ticks(track.request.preset)) {
        style.major.positions = std::move(fixed->positions);
        style.major.labels = std::move(fixed->labels);
    }
    const plot::LabelRoom room{columns.widths.at(position) * POINTS_PER_INCH,
                               plot::Font{X_LABEL_SIZE_PT, false}, columns.label_rotation_deg};
    // A reversed scale has the ticks of its span; the axes place them right to left.
    const auto [lo, hi] = std::minmax(track.limits.left, track.limits.right);
    if (has_decimal_grid(track)) {
        return decimal_ticks(axis_scale(track), lo, hi, room);
    }
    return plot::legible_ticks(style, axis_scale(track), lo, hi, room);
}

std::string track_title(const PreparedTrack& track) {
    if (is_lithology_track(track)) {
        return lithology_title(track);
    }
    if (track.units.empty()) {
        return track.request.curve;
    }
    return track.request.curve + "  (" + track.units + ")";
}

plot::Axes track_panel(const PreparedTrack& track, const PanelPlace& place,
                       const TrackColumns& columns, std::span<const double> depth,
                       const std::optional<DataWindow>& window, const VerticalScale& vertical_scale,
                       DepthUnit unit, PanelVariant variant) {
    return track_panel(track,
                       horizontal_ticks(track, columns, static_cast<std::size_t>(place.position)),
                       place, columns, depth, window, vertical_scale, unit, variant);
}

plot::Axes track_panel(const PreparedTrack& track, const plot::AxisTicks& horizontal,
                       const PanelPlace& place, const TrackColumns& columns,
                       std::span<const double> depth, const std::optional<DataWindow>& window,
                       const VerticalScale& vertical_scale, DepthUnit unit, PanelVariant variant) {
    plot::Axes axes;
    const double width = columns.widths.at(place.position);
    axes.left = columns.lefts.at(place.position) / columns.page_width;
    axes.width = width / columns.page_width;
    axes.bottom = place.bottom_fraction;
    axes.height = place.height_fraction;
    axes.zorder = 2;

    if (is_lithology_track(track)) {
        add_lithology_column(axes, track, place);
    } else if (window) {
        plot::LineSeries line;
        line.x = window_values(track.samples, *window);
        line.y = window_values(depth, *window);
        line.color = main_curve_color(track, place.position);
        line.width_pt = CURVE_WIDTH_PT;
        line.zorder = 3;
        line.clip = true;
        line.dash = dash_of(main_curve_dash(track));
        axes.lines.push_back(line);
        add_off_scale_lines(axes, line, main_curve_map(track), main_curve_off_scale(track), width);
        add_track_curves(axes, track, place.position, depth, *window, width);
    }

    set_horizontal_axis(axes, track, horizontal, columns, variant);
    set_depth_axis(axes, place, vertical_scale, !columns.depth_column);

    if (variant == PanelVariant::HtmlSegment) {
        axes.spines.top = false;
        axes.spines.bottom = false;
        return axes;
    }
    // A track of several curves or styles has a header row per curve instead (track_header.h).
    if (variant == PanelVariant::PdfFirstPage && !shows_curve_rows(track)) {
        axes.title = track_title(track);
        axes.title_font = plot::Font{TITLE_SIZE_PT, true};
        axes.title_pad_pt = TITLE_RAISE_PT;
    }
    if (place.position == 0 && !columns.depth_column) {
        axes.ylabel = "Depth (" + std::string(depth_unit_text(unit)) + ")";
        axes.ylabel_font = plot::Font{DEPTH_LABEL_SIZE_PT, false};
    }
    return axes;
}

}  // namespace strata
