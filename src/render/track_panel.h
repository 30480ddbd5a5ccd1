#pragma once
// The drawing style of one track panel, the same rule for every PDF page and every HTML segment:
// the curve over the data window, the horizontal scale and limits, the depth axis running
// downward, the depth ticks and grids anchored to depth 0, and what each output adds or leaves out.

#include <optional>
#include <span>

#include "config/depth_units.h"
#include "plot/figure.h"
#include "plot/ticks.h"
#include "render/data_window.h"
#include "render/track_columns.h"
#include "render/track_preparation.h"
#include "render/vertical_scale.h"

namespace strata {

enum class PanelVariant {
    PdfFirstPage,  // titles and top horizontal ticks/labels, depth label, frame all round
    PdfLaterPage,  // no titles, no horizontal ticks or labels, depth label, frame all round
    HtmlSegment,   // no titles, labels or horizontal ticks; frame on the left and right only
};

struct PanelPlace {
    int position = 0;            // track position 0..5: column, colour, depth labels on 0 only
    double bottom_fraction = 0;  // bottom edge and height as fractions of the figure's height
    double height_fraction = 1;
    double top_depth = 0;     // depth at the top edge
    double bottom_depth = 1;  // depth at the bottom edge (> top_depth)
};

// The panel of `track` at `place`, drawing `depth`/`track.samples` over `window` (nothing when
// empty). `unit` is the well's depth unit for the label "Depth ({unit})".
plot::Axes track_panel(const PreparedTrack& track, const PanelPlace& place,
                       const TrackColumns& columns, std::span<const double> depth,
                       const std::optional<DataWindow>& window, const VerticalScale& vertical_scale,
                       DepthUnit unit, PanelVariant variant);
// The same with the track's horizontal ticks already chosen by horizontal_ticks, for a log that
// draws many panels of one track.
plot::Axes track_panel(const PreparedTrack& track, const plot::AxisTicks& horizontal,
                       const PanelPlace& place, const TrackColumns& columns,
                       std::span<const double> depth, const std::optional<DataWindow>& window,
                       const VerticalScale& vertical_scale, DepthUnit unit, PanelVariant variant);

// The horizontal ticks of `track` in its column, chosen once from its limits, scale and preset
// and from the room the top scale's labels have (the width of the track's column at `position`,
// their size and rotation):
// every panel of the track, on every PDF page, in the HTML strip and in every segment, draws its
// marks, labels and vertical grid lines at these positions. The resistivity preset has its fixed
// decades 0.2 to 2000; other tracks the legible automatic ticks of their axis.
plot::AxisTicks horizontal_ticks(const PreparedTrack& track, const TrackColumns& columns,
                                 std::size_t position);

// "{curve}  ({units})", or the mnemonic alone when the unit text is empty.
std::string track_title(const PreparedTrack& track);

}  // namespace strata
