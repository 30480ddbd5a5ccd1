#pragma once
// A colour of a request, a template or a lithology as the canvases draw it.

#include "config/plot_request.h"
#include "plot/figure.h"

namespace strata {

inline plot::Color color_of(const RgbColor& color, double alpha = 1.0) {
    return {color.red / 255.0, color.green / 255.0, color.blue / 255.0, alpha};
}

}  // namespace strata
