#pragma once
// Image decoding (through Qt's image readers) and Lanczos resampling.

#include <filesystem>
#include <string>

#include "plot/figure.h"

namespace strata::plot {

// Decodes an image file to RGBA. Throws UserError "Could not decode image {path}." when the
// file cannot be read or decoded (a damaged file, a folder).
RgbaImage decode_image(const std::filesystem::path& path);

// "Could not decode image {path}.": the sentence for every image file that cannot serve, also one
// that decodes but is unusable for its purpose (a logo too thin for one row of pixels).
std::string image_error_sentence(const std::filesystem::path& path);

// Lanczos (a = 3) resampling to width x height, separable, as the common imaging libraries define
// it (the kernel widened by the scale factor when shrinking), on premultiplied alpha.
RgbaImage resize_lanczos(const RgbaImage& image, int width, int height);

// Rows first_row .. first_row + row_count - 1 of resize_lanczos(image, width, height), pixel for
// pixel, working only on the source rows they need: for an image far taller than what is shown.
RgbaImage resize_lanczos_rows(const RgbaImage& image, int width, int height, int first_row,
                              int row_count);

}  // namespace strata::plot
