#pragma once
// Paper geometry of a printed log, in inches of a US Letter page in portrait orientation, and the
// track colours. Both the PDF pages and the HTML segments use them; the vertical scales are in
// config/vertical_scales.h.

#include <array>
#include <string_view>

#include "config/plot_request.h"
#include "config/vertical_scales.h"

namespace strata {

inline constexpr double PAGE_WIDTH = 8.5;
inline constexpr double PAGE_HEIGHT = 11.0;
inline constexpr double MARGIN = 0.25;
inline constexpr double PLOT_LEFT = 0.9;  // depth labels of the first track lie left of this
inline constexpr double PLOT_RIGHT = 0.25;
// Header, titles and scale labels lie above this; a log with curve rows may start its first
// page's plot area lower (first_plot_top in track_header.h).
inline constexpr double FIRST_PLOT_TOP = 1.5;
inline constexpr double OTHER_PLOT_TOP = MARGIN;
inline constexpr double PLOT_BOTTOM = MARGIN;

// Inches of log the plot area of the first page and of every later page holds when full.
inline constexpr double FIRST_PAGE_LOG_INCHES = PAGE_HEIGHT - FIRST_PLOT_TOP - PLOT_BOTTOM;  // 9.25
inline constexpr double OTHER_PAGE_LOG_INCHES = PAGE_HEIGHT - OTHER_PLOT_TOP - PLOT_BOTTOM;  // 10.5
// Width across all tracks: 7.35 in.
inline constexpr double TRACKS_WIDTH = PAGE_WIDTH - PLOT_LEFT - PLOT_RIGHT;

// Curve colour of the track at position 0 to 5, as CSS named colours.
inline constexpr std::array<std::string_view, MAX_TRACKS> PALETTE{"blue", "orange", "green",
                                                                  "red",  "purple", "brown"};

}  // namespace strata
