#pragma once
// What one plot draws, as typed values: the well's file name, the depth interval, the vertical
// scale and one request per track. The Plot command builds it from the form, the companion file
// code from JSON; validation checks it against the well and the renderers draw it. A track request
// is a record that grows with what a track can show.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/depth_units.h"

namespace strata {

// The most tracks a log holds side by side (and the rows of the window's form).
inline constexpr std::size_t MAX_TRACKS = 6;

enum class HorizontalScale { Linear, Log };

// Where a track's horizontal limits come from: the data (Auto), or fixed resistivity (0.2 to 2000,
// logarithmic) or gamma-ray (0 to 200, linear) limits.
enum class RangePreset { Auto, Resistivity, Gamma };

struct TrackRequest {
    std::string curve;  // mnemonic as chosen; matched to the well's without regard to case
    HorizontalScale horizontal_scale = HorizontalScale::Linear;
    RangePreset preset = RangePreset::Auto;

    bool operator==(const TrackRequest&) const = default;
};

struct PlotRequest {
    std::string source_las;  // the LAS file's name with its extension, no folder
    double depth_start = 0.0;
    double depth_end = 0.0;
    DepthUnit depth_unit = DepthUnit::Feet;
    int vertical_scale = 5;  // the number of a scale of the unit's family (see vertical_scales.h)
    std::vector<TrackRequest> tracks;

    bool operator==(const PlotRequest&) const = default;
};

// The one rule that couples a track's two choices: the resistivity preset needs a logarithmic
// and the gamma preset a linear horizontal scale; Auto keeps the scale chosen.
HorizontalScale forced_horizontal_scale(RangePreset preset, HorizontalScale chosen);

// The same track with its horizontal scale forced by its preset.
TrackRequest with_forced_horizontal_scale(TrackRequest track);

// The words of the companion file, the window's lists and the command line:
// "linear" | "log" and "auto" | "res" | "gamma". Parsing is exact (letter case counts).
std::string_view horizontal_scale_text(HorizontalScale scale);
std::string_view range_preset_text(RangePreset preset);
std::optional<HorizontalScale> parse_horizontal_scale(std::string_view text);
std::optional<RangePreset> parse_range_preset(std::string_view text);

}  // namespace strata
