#pragma once
// Automatic ticks whose labels can be read: the densest of the usual choices for an axis scale and
// limits whose labels, laid out along the axis as the painter lays out the labels of an x axis
// (centred on their ticks, those at the ends kept inside the axis), keep clear of each other.
// Texts are measured with the Liberation Sans tables, the face every canvas draws with.

#include "plot/figure.h"
#include "plot/ticks.h"

namespace strata::plot {

// The room the labels of one x axis have.
struct LabelRoom {
    double length_pt = 0.0;  // length of the axis
    Font font;               // label font
    double rotation_deg = 0.0;
};

// Fixed major positions of `style` are kept, as resolve_ticks keeps them. Otherwise the choices,
// densest first: on a linear axis auto_bins(length, label size, 3) intervals and then fewer; on a
// logarithmic axis the labelled decades of log_ticks and then every second, third ... decade, or,
// with less than two decades inside, the multiples 1..9, then 1, 2 and 5, then 1 and 5 of the
// powers of ten and then linear steps. The first choice whose neighbouring labels stay half a label
// size apart wins, the last one when none does. A logarithmic axis has minor ticks at every other
// multiple 1..9 of a power of ten inside its limits; a linear one has none.
AxisTicks legible_ticks(const AxisStyle& style, AxisScale scale, double lo, double hi,
                        const LabelRoom& room);

}  // namespace strata::plot
