#pragma once
// A PNG encoder (8-bit RGBA, compressed with zlib) and Base64, for bitmaps that an SVG text carries
// inline as a data URI.

#include <string>

#include "plot/figure.h"

namespace strata::plot {

// The PNG file of `image`, which decodes to exactly its pixels. Throws std::bad_alloc when zlib
// finds no memory.
std::string encode_png(const RgbaImage& image);
std::string base64_encode(const std::string& bytes);

}  // namespace strata::plot
