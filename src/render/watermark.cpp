#include "render/watermark.h"

#include <cmath>
#include <memory>

#include "common/user_error.h"
#include "plot/image_ops.h"

namespace strata {

namespace {

constexpr double WATERMARK_WIDTH_IN = 4.0;
constexpr double WATERMARK_ALPHA = 0.05;

// Nearest whole number, a half to the even neighbour (the default floating-point rounding mode).
int round_half_even(double value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

WatermarkPlacement watermark_placement(int image_width, int image_height, double figure_width_in,
                                       double dpi, double plot_center_y) {
    WatermarkPlacement placement;
    placement.width = round_half_even(WATERMARK_WIDTH_IN * dpi);
    placement.height = round_half_even(static_cast<double>(image_height) * placement.width /
                                       static_cast<double>(image_width));
    placement.x_px = round_half_even(figure_width_in * dpi / 2.0 - placement.width / 2.0);
    placement.y_px = round_half_even(plot_center_y * dpi - placement.height / 2.0);
    return placement;
}

std::shared_ptr<const plot::RgbaImage> watermark_pixels(
    const std::optional<std::filesystem::path>& logo_path, double dpi, double page_height_in) {
    if (!logo_path || logo_path->empty()) {
        return nullptr;
    }
    std::error_code error;
    if (!std::filesystem::exists(*logo_path, error)) {
        return nullptr;
    }
    const plot::RgbaImage logo = plot::decode_image(*logo_path);
    if (logo.width <= 0 || logo.height <= 0) {
        return nullptr;  // nothing to draw; the decoder refuses damaged files itself
    }
    const WatermarkPlacement size = watermark_placement(logo.width, logo.height, 0.0, dpi, 0.0);
    if (size.height < 1) {
        // Wider than about 800:1 at 100 dpi: not one row of pixels at the watermark's width.
        throw UserError(plot::image_error_sentence(*logo_path));
    }
    // A logo far taller than wide would become a strip of pages' height at 4 in wide (a 1 x 2000
    // pixel logo: 400 x 800,000 pixels). Only a page's height either side of its centre can ever be
    // on a page, wherever the centre lies, so only those rows are made; the band keeps the centre
    // and an even number of pixels on each side, so that each row lands where it would have.
    const int page_rows = round_half_even(page_height_in * dpi);
    const int shown_rows = 2 * page_rows + 4;
    if (size.height <= shown_rows) {
        return std::make_shared<const plot::RgbaImage>(
            plot::resize_lanczos(logo, size.width, size.height));
    }
    const int cut = (size.height - shown_rows) / 4 * 2;  // even, from each end
    return std::make_shared<const plot::RgbaImage>(
        plot::resize_lanczos_rows(logo, size.width, size.height, cut, size.height - 2 * cut));
}

void place_watermark(plot::Figure& fig, std::shared_ptr<const plot::RgbaImage> pixels,
                     double plot_center_y) {
    if (!pixels) {
        return;
    }
    plot::FigureImage image;
    image.x_px = round_half_even(fig.width_in * fig.dpi / 2.0 - pixels->width / 2.0);
    image.y_px = round_half_even(plot_center_y * fig.dpi - pixels->height / 2.0);
    image.image = std::move(pixels);
    image.alpha = WATERMARK_ALPHA;
    image.zorder = 0;
    fig.images.push_back(std::move(image));
}

void add_watermark(plot::Figure& fig, const std::optional<std::filesystem::path>& logo_path,
                   double plot_center_y) {
    place_watermark(fig, watermark_pixels(logo_path, fig.dpi, fig.height_in), plot_center_y);
}

}  // namespace strata
