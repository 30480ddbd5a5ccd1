#pragma once
// The ruling of a track as log prints are ruled, so that a curve can be read off the grid: a
// linear track of fixed limits in ten divisions, heavier at the half; a log track at 1..9 of every
// decade, heavier at the decades. The labels stand at the edges and, where they stay legible, at
// the half or the decades.

#include "plot/tick_layout.h"
#include "plot/ticks.h"
#include "render/track_preparation.h"

namespace strata {

// Whether `track` is ruled so: its log asks for TrackGrid::Decimal and it is a log track, or a
// linear one whose limits are fixed (its own or its preset's). Other tracks keep their ticks.
bool has_decimal_grid(const PreparedTrack& track);

// The ticks of such a track between its limits `lo` < `hi`: majors at both edges and the half
// (linear) or at both edges and every decade between (log), each labelled when its label keeps
// half a label size clear of those of the edges and of the labels kept before it, left to right
// (the others get an empty label); minors at the other tenths, or at the other multiples 2..9
// of each decade.
plot::AxisTicks decimal_ticks(plot::AxisScale scale, double lo, double hi,
                              const plot::LabelRoom& room);

}  // namespace strata
