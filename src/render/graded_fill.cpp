#include "render/graded_fill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "render/curve_fill.h"
#include "render/plot_color.h"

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

std::optional<std::size_t> step_of(double shade_a, double shade_b) {
    const double mean = (shade_a + shade_b) / 2;
    if (!std::isfinite(mean)) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(
        std::min(std::floor(std::clamp(mean, 0.0, 1.0) * GRADIENT_STEPS),
                 static_cast<double>(GRADIENT_STEPS - 1)));
}

// One area per colour step, each the union of the runs of station spans whose mean shade falls
// in it: a run of spans of one step is one polygon, so that seams lie only where colours change.
void add_graded_areas(plot::Axes& axes, const FillRequest& fill, std::span<const double> from,
                      std::span<const double> to, std::span<const double> depth,
                      std::span<const double> shade) {
    std::array<std::vector<std::vector<plot::AreaPoint>>, GRADIENT_STEPS> steps;
    const std::size_t n = std::min({from.size(), to.size(), depth.size(), shade.size()});
    const bool opaque = fill.opacity >= 1.0;
    std::size_t i = 0;
    while (i + 1 < n) {
        const std::optional<std::size_t> step = step_of(shade[i], shade[i + 1]);
        std::size_t end = i + 1;  // the run's last station
        while (step && end + 1 < n && step_of(shade[end], shade[end + 1]) == step) {
            ++end;
        }
        if (step) {
            // An opaque ramp runs each band a span on under the next, so that no reader's
            // antialiasing leaves a light seam where the colour changes; a translucent one
            // cannot overlap without darkening.
            const std::size_t last = opaque && end + 1 < n ? end + 1 : end;
            const std::size_t count = last - i + 1;
            for (auto& polygon : fill_polygons(from.subspan(i, count), to.subspan(i, count),
                                               depth.subspan(i, count))) {
                steps[*step].push_back(std::move(polygon));
            }
        }
        i = end;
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
    area.color = color_of(fill.color, fill.opacity);
    axes.areas.push_back(std::move(area));
}

}  // namespace strata
