#include "render/pattern_fill.h"

#include <algorithm>

#include "common/user_error.h"
#include "render/plot_color.h"

namespace strata {

std::shared_ptr<plot::FillPattern> plot_pattern(const PatternDefinition& pattern,
                                                std::optional<RgbColor> background) {
    auto tile = std::make_shared<plot::FillPattern>();
    const double w = pattern.tile_width_in * plot::POINTS_PER_INCH;
    const double h = pattern.tile_height_in * plot::POINTS_PER_INCH;
    tile->tile_width_pt = w;
    tile->tile_height_pt = h;
    tile->stroke_width_pt = pattern.line_width_pt;
    tile->dot_diameter_pt = pattern.dot_diameter_pt;
    for (const std::vector<TilePoint>& line : pattern.lines) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            tile->strokes.push_back(
                {line[i - 1].x * w, line[i - 1].y * h, line[i].x * w, line[i].y * h});
        }
    }
    for (const TilePoint& dot : pattern.dots) {
        tile->dots.push_back({dot.x * w, dot.y * h});
    }
    if (background) {
        tile->background = color_of(*background);
    }
    return tile;
}

bool uses_fill_patterns(const TrackRequest& track) {
    return std::any_of(track.fills.begin(), track.fills.end(),
                       [](const FillRequest& fill) { return fill.pattern.has_value(); });
}

std::vector<FillTile> fill_patterns_of(const TrackRequest& track, const PatternLibrary& library) {
    std::vector<FillTile> result;
    for (const FillRequest& fill : track.fills) {
        if (!fill.pattern) {
            result.emplace_back();
            continue;
        }
        const PatternDefinition* pattern = find_pattern(library, *fill.pattern);
        if (pattern == nullptr) {
            throw UserError("A fill asks for the pattern " + *fill.pattern +
                            ", which no pattern file defines.");
        }
        auto tile = plot_pattern(
            *pattern, fill.pattern_background ? std::optional<RgbColor>(fill.color) : std::nullopt);
        if (tile->background) {
            tile->background->alpha = fill.opacity;
        }
        result.push_back({std::move(tile), pattern->title});
    }
    return result;
}

}  // namespace strata
