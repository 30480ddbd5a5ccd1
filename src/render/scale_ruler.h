#pragma once
// A short ruler in the first PDF page's bottom band, so that a user can check a print is at
// actual size: marks one inch apart (wells in feet) or one centimetre apart (wells in metres)
// from the log column's left edge, and beside them the depth one mark spans at the plot's
// vertical scale ("1 in = 20 ft", "1 cm = 2 m").

#include <string>
#include <string_view>

#include "config/sheet.h"
#include "config/vertical_scales.h"
#include "plot/figure.h"

namespace strata {

// What the ruler is marked in, and how many of them it spans.
struct RulerUnit {
    double inches = 0.0;      // one mark to the next: 1 in, or 1 cm in inches
    int marks = 0;            // the ruler's length in units
    std::string_view symbol;  // "in" or "cm"
};
RulerUnit ruler_unit(DepthUnit unit);

// "1 in = 20 ft", "1 cm = 2 m": the depth one unit of the ruler spans at `scale`, to four
// significant digits.
std::string ruler_caption(const VerticalScale& scale);

// Adds the ruler to the first page's figure on `sheet`: a bar and its marks in the bottom band,
// starting at the column's left edge, and the caption after them.
void add_scale_ruler(plot::Figure& figure, const Sheet& sheet, const VerticalScale& scale);

}  // namespace strata
