#pragma once
// Plot requests for tests, written as the companion file and the command line word them:
// track("ILD", "log", "res"). Scales are forced by their presets, as the Plot command's form does.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/plot_request.h"

namespace strata::test_support {

inline TrackRequest track(std::string curve, std::string_view horizontal_scale = "linear",
                          std::string_view preset = "auto") {
    const auto scale = parse_horizontal_scale(horizontal_scale);
    const auto range = parse_range_preset(preset);
    if (!scale || !range) {
        throw std::invalid_argument("no such track choice");
    }
    TrackRequest result;
    result.curve = std::move(curve);
    result.horizontal_scale = *scale;
    result.preset = *range;
    return result;
}

// A request for the LAS file at `las` (its name is the request's source_las).
inline PlotRequest plot_request(const std::filesystem::path& las, double depth_start,
                                double depth_end, DepthUnit unit, int vertical_scale,
                                const std::vector<TrackRequest>& tracks) {
    PlotRequest request;
    request.source_las = las.filename().string();
    request.depth_start = depth_start;
    request.depth_end = depth_end;
    request.depth_unit = unit;
    request.vertical_scale = vertical_scale;
    for (const TrackRequest& t : tracks) {
        request.tracks.push_back(with_forced_horizontal_scale(t));
    }
    return request;
}

}  // namespace strata::test_support
