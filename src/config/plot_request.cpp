#include "config/plot_request.h"

namespace strata {

HorizontalScale forced_horizontal_scale(RangePreset preset, HorizontalScale chosen) {
    switch (preset) {
        case RangePreset::Resistivity:
            return HorizontalScale::Log;
        case RangePreset::Gamma:
            return HorizontalScale::Linear;
        case RangePreset::Auto:
            break;
    }
    return chosen;
}

TrackRequest with_forced_horizontal_scale(TrackRequest track) {
    track.horizontal_scale = forced_horizontal_scale(track.preset, track.horizontal_scale);
    return track;
}

std::string_view horizontal_scale_text(HorizontalScale scale) {
    return scale == HorizontalScale::Log ? "log" : "linear";
}

std::string_view range_preset_text(RangePreset preset) {
    switch (preset) {
        case RangePreset::Resistivity:
            return "res";
        case RangePreset::Gamma:
            return "gamma";
        case RangePreset::Auto:
            break;
    }
    return "auto";
}

std::optional<HorizontalScale> parse_horizontal_scale(std::string_view text) {
    if (text == "linear") {
        return HorizontalScale::Linear;
    }
    if (text == "log") {
        return HorizontalScale::Log;
    }
    return std::nullopt;
}

std::optional<RangePreset> parse_range_preset(std::string_view text) {
    if (text == "auto") {
        return RangePreset::Auto;
    }
    if (text == "res") {
        return RangePreset::Resistivity;
    }
    if (text == "gamma") {
        return RangePreset::Gamma;
    }
    return std::nullopt;
}

}  // namespace strata
