#pragma once
// Reading the members of a plot settings record that the renderers need, with a clear sentence
// for a member that is missing or of the wrong kind (the caller's validation normally rules both
// out; a hand-made record may not).

#include <string_view>
#include <vector>

#include "config/plot_settings.h"

namespace strata {

// The member `key` as a double. Throws UserError when it is missing or no number.
double settings_number(const PlotSettings& settings, std::string_view key);
// The member `key` as a double, or `fallback` when it is absent.
double settings_number_or(const PlotSettings& settings, std::string_view key, double fallback);
// The `tracks` member in order. Throws UserError when it is missing or a track lacks a text member.
std::vector<TrackSetting> settings_tracks(const PlotSettings& settings);

}  // namespace strata
