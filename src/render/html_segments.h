#pragma once
// The SVG drawings of the continuous HTML log: the horizontal-scale strip above the column and one
// depth segment of the column, each returned as the text of one inline <svg> element. Ids inside
// an element carry its own prefix, so the elements of one page never share an id.

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/plot_request.h"
#include "plot/figure.h"
#include "render/log_survey.h"
#include "render/segment_ranges.h"
#include "render/track_columns.h"
#include "render/track_preparation.h"
#include "render/vertical_scale.h"

namespace strata {

// Height of the scale strip in inches (taller when tracks show curve rows, scale_strip_height_in).
inline constexpr double SCALE_STRIP_HEIGHT_IN = 0.78;
// Resolution given to every figure of the HTML log, and display size of every element.
inline constexpr double HTML_FIGURE_DPI = 100.0;
inline constexpr double CSS_PIXELS_PER_INCH = 96.0;

// The whole figure as one <svg> element: SVG as the default namespace, XLink as `xlink`, `class`
// `css_class`, width the figure's x 96 and height `height_in` x 96 as "%.8fpx", no declaration.
// Texts may be seen `texts_beyond_top_pt` above and `texts_beyond_bottom_pt` below the element.
std::string svg_element_text(const plot::Figure& figure, std::string_view css_class,
                             double height_in, std::string_view id_prefix,
                             double texts_beyond_top_pt = 0.0, double texts_beyond_bottom_pt = 0.0);

// The strip (class "x-scale", 0.78 in high) carrying every track's horizontal ticks and labels on
// the top edge of an empty axes in the track's column, and above them the curve rows of tracks
// that have them (track_header.h), for which the strip grows taller. Ids start with `id_prefix`.
std::string horizontal_scale_strip_svg(const std::vector<PreparedTrack>& tracks,
                                       const TrackColumns& columns,
                                       std::string_view id_prefix = "x-");

// One segment (class "segment", `segment.height_in` high): every track's panel over the segment's
// depths, filling the figure's height so that segments join without a seam. Ids start with
// "s{number}-". A depth label on the column's top edge (first segment) or bottom edge (last
// segment) is shown whole, reaching beyond the element; between segments each shows its half.
// `depth_ascending` (is_ascending_index of `depth`) lets the segment's data window be found by
// binary search. The formation tops `tops` that lie in the segment are drawn over its tracks.
// Curves are broken where stations lie further apart than `gap_step` (depth_gaps.h). With
// `survey`, the depth labels carry their lines (depth_labels.h).
std::string segment_svg(std::span<const double> depth, const std::vector<PreparedTrack>& tracks,
                        const SegmentRange& segment, const VerticalScale& vertical_scale,
                        const TrackColumns& columns, bool depth_ascending = false,
                        std::span<const FormationTop> tops = {},
                        double gap_step = std::numeric_limits<double>::infinity(),
                        const LogSurvey* survey = nullptr,
                        std::span<const double> measured_depth = {});

}  // namespace strata
