#pragma once
// The track colours of a printed log, the same on the PDF pages and the HTML segments. The paper
// geometry is the sheet's (config/sheet.h); the vertical scales are in config/vertical_scales.h.

#include <array>
#include <string_view>

#include "config/plot_request.h"

namespace strata {

// Curve colour of the track at position 0 to 5, as CSS named colours.
inline constexpr std::array<std::string_view, MAX_TRACKS> PALETTE{"blue", "orange", "green",
                                                                  "red",  "purple", "brown"};

}  // namespace strata
