#pragma once
// The vertical scale of one rendering: the row of the vertical scale table that the request
// chose, for the unit of the well's depth index.

#include <string_view>

#include "config/plot_request.h"
#include "config/vertical_scales.h"

namespace strata {

// The two renderers word an unsupported scale number differently.
enum class VerticalScaleWording { Pdf, Html };

// Normalises `index_unit`, checks that it is the request's unit and returns the request's scale of
// that unit. Throws UserError: the unit's refusal, "Configuration depth unit does not match LAS
// depth unit.", or the renderer's sentence for a number the unit's family does not hold
// (validate_request rules out both for a request of the Plot command).
VerticalScale resolve_vertical_scale(const PlotRequest& request, std::string_view index_unit,
                                     VerticalScaleWording wording);

}  // namespace strata
