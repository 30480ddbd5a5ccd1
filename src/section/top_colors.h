#pragma once
// The colour of a top's correlation lines: stable from its name (the same name takes the same
// colour in every section, on every machine), from a palette of colours told apart in print.

#include <span>
#include <string_view>

#include "config/plot_request.h"

namespace strata {

// Twelve saturated colours, distinct from each other and from the black of the tracks.
std::span<const RgbColor> top_palette();

// The palette colour of the name's name_key (FNV-1a hash of its bytes): "Brent", "BRENT" and
// " brent" take one colour.
RgbColor top_color(std::string_view name);

}  // namespace strata
