#pragma once
// Paper geometry of a printed log, in inches of a US Letter page in portrait orientation, and the
// tables of the two families of vertical scales. Both the PDF pages and the HTML segments use them.

#include <array>
#include <string_view>
#include <utility>

namespace strata {

inline constexpr double PAGE_WIDTH = 8.5;
inline constexpr double PAGE_HEIGHT = 11.0;
inline constexpr double MARGIN = 0.25;
inline constexpr double PLOT_LEFT = 0.9;  // depth labels of the first track lie left of this
inline constexpr double PLOT_RIGHT = 0.25;
inline constexpr double FIRST_PLOT_TOP = 1.5;  // header, titles and scale labels lie above this
inline constexpr double OTHER_PLOT_TOP = MARGIN;
inline constexpr double PLOT_BOTTOM = MARGIN;

// Inches of log the plot area of the first page and of every later page holds when full.
inline constexpr double FIRST_PAGE_LOG_INCHES = PAGE_HEIGHT - FIRST_PLOT_TOP - PLOT_BOTTOM;  // 9.25
inline constexpr double OTHER_PAGE_LOG_INCHES = PAGE_HEIGHT - OTHER_PLOT_TOP - PLOT_BOTTOM;  // 10.5
// Width across all tracks: 7.35 in.
inline constexpr double TRACKS_WIDTH = PAGE_WIDTH - PLOT_LEFT - PLOT_RIGHT;

// Imperial scales in inches of paper per 100 ft, in the order offered.
inline constexpr std::array<int, 5> SCALES{1, 2, 5, 10, 20};
// Major depth-grid interval (ft) by imperial scale, and (m) by metric ratio 1:N. The keys of
// METRIC_GRID_MAJOR are the allowed metric ratios. The minor interval is always major / 5.
inline constexpr std::array<std::pair<int, int>, 5> GRID_MAJOR{
    {{1, 100}, {2, 50}, {5, 20}, {10, 10}, {20, 5}}};
inline constexpr std::array<std::pair<int, int>, 5> METRIC_GRID_MAJOR{
    {{1000, 20}, {500, 10}, {200, 5}, {100, 2}, {50, 1}}};

inline constexpr double METERS_TO_INCHES = 1.0 / 0.0254;  // 39.37007874015748

// Curve colour of the track at position 0 to 5, as CSS named colours.
inline constexpr std::array<std::string_view, 6> PALETTE{"blue", "orange", "green",
                                                         "red",  "purple", "brown"};

}  // namespace strata
