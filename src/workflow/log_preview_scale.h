#pragma once
// The vertical scales a previewed log is shown at: the rows of the depth unit's family, one step
// at a time, and any free zoom between the family's ends; the caption of the scale in use; and
// the depth a click picks for a new top, rounded to the unit's step.

#include <string>

#include "config/vertical_scales.h"

namespace strata {

// The inches per depth unit one step from `inches_per_unit` through the rows of `unit`'s family:
// the next more detailed row for `direction` > 0, the next more compressed for `direction` < 0.
// A scale between rows steps to the neighbouring row on that side; the family's ends hold.
double stepped_scale(DepthUnit unit, double inches_per_unit, int direction);

// `inches_per_unit` held within the family's most compressed and most detailed rows.
double clamped_scale(DepthUnit unit, double inches_per_unit);

// The row of `unit`'s family drawn at `inches_per_unit`: its own row when it is one, else the
// nearest row's depth grid and caption with `inches_per_unit` in place of the row's.
VerticalScale shown_vertical_scale(DepthUnit unit, double inches_per_unit);

// The scale in use as the preview's status shows it: the row's caption ("5 in / 100 ft",
// "1:200") on a row, else "× 1.37 of 5 in / 100 ft" of `form_scale`, the form's row.
std::string shown_scale_caption(double inches_per_unit, const VerticalScale& form_scale);

// A depth picked for a new top, rounded to the unit's step: half a foot, or a tenth of a metre.
double picked_top_depth(DepthUnit unit, double depth);

}  // namespace strata
