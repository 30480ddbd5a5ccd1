#include "render/pattern_legend.h"

#include <algorithm>
#include <cmath>

namespace strata {

namespace {

constexpr double SWATCH_WIDTH_IN = 0.4;
constexpr double SWATCH_HEIGHT_IN = 0.22;
constexpr double NAME_GAP_IN = 0.06;
constexpr double NAME_SIZE_PT = 7.0;
constexpr double FRAME_WIDTH_PT = 0.5;

int entries_per_row(double width_in) {
    return std::max(1, static_cast<int>(std::floor(width_in / LEGEND_ENTRY_WIDTH_IN + 1e-9)));
}

// A framed swatch: the pattern over a rectangle of the axes, anchored at the swatch's top.
plot::Axes swatch_axes(const plot::Figure& figure, const LegendEntry& entry, double left_in,
                       double top_in) {
    plot::Axes axes;
    axes.left = left_in / figure.width_in;
    axes.width = SWATCH_WIDTH_IN / figure.width_in;
    axes.height = SWATCH_HEIGHT_IN / figure.height_in;
    axes.bottom = 1.0 - (top_in + SWATCH_HEIGHT_IN) / figure.height_in;
    axes.y_top = 0.0;
    axes.y_bottom = SWATCH_HEIGHT_IN;
    plot::clear_frame_and_ticks(axes);
    axes.spines.left = axes.spines.right = axes.spines.top = axes.spines.bottom = true;
    axes.spines.width_pt = FRAME_WIDTH_PT;
    plot::ShadedArea area;
    area.polygons = {{{0.0, 0.0}, {1.0, 0.0}, {1.0, SWATCH_HEIGHT_IN}, {0.0, SWATCH_HEIGHT_IN}}};
    area.pattern = entry.tile;
    area.pattern_anchor_y = 0.0;
    axes.areas.push_back(std::move(area));
    return axes;
}

}  // namespace

std::vector<LegendEntry> fill_legend_entries(std::span<const PreparedTrack> tracks) {
    std::vector<LegendEntry> entries;
    for (const PreparedTrack& track : tracks) {
        std::vector<FillTile> used = track.lithology_patterns;
        used.insert(used.end(), track.fill_patterns.begin(), track.fill_patterns.end());
        for (const FillTile& fill : used) {
            const bool known =
                std::any_of(entries.begin(), entries.end(),
                            [&](const LegendEntry& e) { return e.title == fill.title; });
            if (fill.tile && !known) {
                entries.push_back(fill);
            }
        }
    }
    return entries;
}

int legend_rows(std::size_t count, double width_in) {
    const auto per_row = static_cast<std::size_t>(entries_per_row(width_in));
    return static_cast<int>((count + per_row - 1) / per_row);
}

void add_pattern_legend(plot::Figure& figure, std::span<const LegendEntry> entries, double left_in,
                        double top_in, double width_in) {
    const int per_row = entries_per_row(width_in);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int row_index = static_cast<int>(i) / per_row;
        const auto row = static_cast<double>(row_index);
        const auto column = static_cast<double>(static_cast<int>(i) % per_row);
        const double x = left_in + column * LEGEND_ENTRY_WIDTH_IN;
        const double y = top_in + row * LEGEND_ROW_HEIGHT_IN;
        figure.axes.push_back(swatch_axes(figure, entries[i], x, y));
        plot::FigureText name;
        name.x = (x + SWATCH_WIDTH_IN + NAME_GAP_IN) / figure.width_in;
        name.y = 1.0 - (y + SWATCH_HEIGHT_IN / 2) / figure.height_in;
        name.text = entries[i].title;
        name.font = plot::Font{NAME_SIZE_PT, false};
        name.halign = plot::HAlign::Left;
        name.valign = plot::VAlign::Center;
        figure.texts.push_back(std::move(name));
    }
}

plot::Figure pattern_legend_figure(std::span<const LegendEntry> entries, double width_in,
                                   double left_in, double legend_width_in, double dpi) {
    constexpr double MARGIN_IN = 0.05;
    plot::Figure figure;
    figure.width_in = width_in;
    figure.height_in =
        legend_rows(entries.size(), legend_width_in) * LEGEND_ROW_HEIGHT_IN + 2 * MARGIN_IN;
    figure.dpi = dpi;
    add_pattern_legend(figure, entries, left_in, MARGIN_IN, legend_width_in);
    return figure;
}

}  // namespace strata
