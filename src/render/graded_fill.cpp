#include "render/graded_fill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "render/curve_fill.h"

namespace strata {

namespace {

// The patterns of every log share one vertical anchor, depth 0, so that their tiles line up
// across intervals, pages and segments.
constexpr double PATTERN_ANCHOR_DEPTH = 0.0;

plot::Color ramp_color(const FillGradient& ramp, double t) {
    auto mix = [t](std::uint8_t a, std::uint8_t b) { return (a + t * (b - a)) / 255.0; };
    return {mix(ramp.from.red, ramp.to.red), mix(ramp.from.green, ramp.to.green),
            mix(ramp.from.blue, ramp.to.blue), 1.0};
}

// One area per colour step, each the union of the station spans whose mean shade falls in it.
void add_graded_areas(plot::Axes& axes, const FillRequest& fill, std::span<const double> from,
                      std::span<const double> to, std::span<const double> depth,
                      std::span<const double> shade) {
    std::array<std::vector<std::vector<plot::AreaPoint>>, GRADIENT_STEPS> steps;
    const std::size_t n = std::min({from.size(), to.size(), depth.size(), shade.size()});
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double mean = (shade[i] + shade[i + 1]) / 2;
        if (!std::isfinite(mean)) {
            continue;
        }
        std::vector<std::vector<plot::AreaPoint>> span =
            fill_polygons(from.subspan(i, 2), to.subspan(i, 2), depth.subspan(i, 2));
        if (span.empty()) {
            continue;
        }
        const auto step = static_cast<std::size_t>(
            std::clamp(std::floor(std::clamp(mean, 0.0, 1.0) * GRADIENT_STEPS), 0.0,
                       static_cast<double>(GRADIENT_STEPS - 1)));
        for (auto& polygon : span) {
            steps[step].push_back(std::move(polygon));
        }
    }
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (steps[k].empty()) {
            continue;
        }
        plot::ShadedArea area;
        area.polygons = std::move(steps[k]);
        area.color = ramp_color(*fill.gradient, (static_cast<double>(k) + 0.5) / GRADIENT_STEPS);
        area.color.alpha = fill.opacity;
        axes.areas.push_back(std::move(area));
    }
}

}  // namespace

void add_fill_areas(plot::Axes& axes, const FillRequest& fill,
                    const std::shared_ptr<const plot::FillPattern>& pattern,
                    std::span<const double> from, std::span<const double> to,
                    std::span<const double> depth, std::span<const double> shade) {
    if (fill.gradient) {
        add_graded_areas(axes, fill, from, to, depth, shade);
    }
    plot::ShadedArea area;
    area.polygons = fill_polygons(from, to, depth);
    if (area.polygons.empty()) {
        return;
    }
    if (pattern) {
        // A graded fill keeps its ramp beneath the pattern's line work.
        if (fill.gradient && pattern->background) {
            auto bare = std::make_shared<plot::FillPattern>(*pattern);
            bare->background.reset();
            area.pattern = std::move(bare);
        } else {
            area.pattern = pattern;
        }
        area.pattern_anchor_y = PATTERN_ANCHOR_DEPTH;
    } else if (fill.gradient) {
        return;
    }
    area.color = plot::Color{fill.color.red / 255.0, fill.color.green / 255.0,
                             fill.color.blue / 255.0, fill.opacity};
    axes.areas.push_back(std::move(area));
}

}  // namespace strata
