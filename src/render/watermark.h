#pragma once
// The faint logo on every PDF page: 4.0 in wide at the figure's resolution, aspect kept, centred
// on the page horizontally and on a given height vertically, beneath the panels and every text.

#include <filesystem>
#include <memory>
#include <optional>

#include "plot/figure.h"

namespace strata {

// Pixel size and lower-left offset (from the figure's lower-left corner) of the watermark.
struct WatermarkPlacement {
    int width = 0;
    int height = 0;
    int x_px = 0;
    int y_px = 0;
};

// Every value rounded to the nearest whole pixel, halves to even (50.5 -> 50, 387.5 -> 388).
WatermarkPlacement watermark_placement(int image_width, int image_height, double figure_width_in,
                                       double dpi, double plot_center_y);

// The logo at `logo_path` decoded and resized to the watermark's size at `dpi`, no more of it than
// a page `page_height_in` high can show; nothing when the path is absent or names nothing. Raises
// the image decoder's UserError for an undecodable file, and the same sentence for a logo too wide
// to keep one row of pixels at the watermark's width. One PDF log prepares it once and places the
// same pixels on every page.
std::shared_ptr<const plot::RgbaImage> watermark_pixels(
    const std::optional<std::filesystem::path>& logo_path, double dpi, double page_height_in);

// Adds `pixels` (when there are any) to `fig`, centred on the page horizontally and on
// `plot_center_y` inches above its bottom edge, opacity 0.05, z-order 0.
void place_watermark(plot::Figure& fig, std::shared_ptr<const plot::RgbaImage> pixels,
                     double plot_center_y);

// Adds the logo at `logo_path` to `fig` centred on `plot_center_y` (inches above the page's bottom
// edge), opacity 0.05, z-order 0. Nothing happens when the path is absent or names nothing; a file
// that cannot be decoded raises the image decoder's UserError.
void add_watermark(plot::Figure& fig, const std::optional<std::filesystem::path>& logo_path,
                   double plot_center_y);

}  // namespace strata
