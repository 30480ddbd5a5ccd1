#include "render/scale_strip.h"

#include <optional>
#include <vector>

#include "render/vertical_scale.h"

namespace strata {

namespace {

constexpr plot::TickSides NO_TICKS{false, false, false, false};

}  // namespace

plot::Axes scale_strip_panel(const PreparedTrack& track, const TrackColumns& columns,
                             const PanelPlace& place) {
    // Depth plays no part in the strip: an axes from 0 to 1 with a nominal grid interval, whose
    // depth ticks are removed below.
    const VerticalScale unit_range{.unit = DepthUnit::Feet,
                                   .number = 0,
                                   .inches_per_unit = 1.0,
                                   .major = 1,
                                   .minor = 0.2,
                                   .caption = {}};
    PanelPlace strip = place;
    strip.top_depth = 0.0;
    strip.bottom_depth = 1.0;
    plot::Axes axes = track_panel(track, strip, columns, {}, std::nullopt, unit_range,
                                  unit_range.unit, PanelVariant::PdfFirstPage);
    axes.lines.clear();
    axes.ylabel.clear();
    axes.y_top = 1.0;
    axes.y_bottom = 0.0;
    axes.xaxis.major_grid.reset();
    axes.xaxis.minor_grid.reset();
    axes.yaxis = plot::AxisStyle{};
    axes.yaxis.major.positions = std::vector<double>{};
    axes.yaxis.minor.positions = std::vector<double>{};
    axes.yaxis.major_sides = NO_TICKS;
    axes.yaxis.minor_sides = NO_TICKS;
    axes.spines.left = false;
    axes.spines.right = false;
    axes.spines.bottom = false;
    axes.spines.top = true;
    return axes;
}

}  // namespace strata
