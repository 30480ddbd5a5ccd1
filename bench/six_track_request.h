#pragma once
// The plot request of the render benchmarks: the long well's six curves at 20 in / 100 ft, from
// `start` to `end` ft, a gamma-ray and a resistivity track first.

#include "config/plot_request.h"

namespace strata::bench {

inline PlotRequest six_track_request(double start, double end) {
    PlotRequest request;
    request.source_las = "long_well.las";
    request.depth_start = start;
    request.depth_end = end;
    request.depth_unit = DepthUnit::Feet;
    request.vertical_scale = 20;
    request.tracks = {{"GR", HorizontalScale::Linear, RangePreset::Gamma},
                      {"ILD", HorizontalScale::Log, RangePreset::Resistivity},
                      {"RHOB"},
                      {"NPHI"},
                      {"CALI"},
                      {"SP"}};
    return request;
}

}  // namespace strata::bench
