#pragma once
// A minimal PNG encoder (8-bit RGBA, uncompressed deflate blocks) and Base64, for bitmaps that an
// SVG text carries inline as a data URI. Plain C++, no image library needed.

#include <string>

#include "plot/figure.h"

namespace strata::plot {

std::string encode_png(const RgbaImage& image);
std::string base64_encode(const std::string& bytes);

}  // namespace strata::plot
