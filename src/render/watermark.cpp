#include "render/watermark.h"

#include <cmath>
#include <memory>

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

void _watermark(plot::Figure& fig, const std::optional<std::filesystem::path>& logo_path,
                double plot_center_y) {
    if (!logo_path || logo_path->empty()) {
        return;
    }
    std::error_code error;
    if (!std::filesystem::exists(*logo_path, error)) {
        return;
    }
    const plot::RgbaImage logo = plot::decode_image(*logo_path);
    if (logo.width <= 0 || logo.height <= 0) {
        return;  // nothing to draw; the decoder refuses damaged files itself
    }
    const WatermarkPlacement placement =
        watermark_placement(logo.width, logo.height, fig.width_in, fig.dpi, plot_center_y);
    plot::FigureImage image;
    image.image = std::make_shared<const plot::RgbaImage>(
        plot::resize_lanczos(logo, placement.width, placement.height));
    image.x_px = placement.x_px;
    image.y_px = placement.y_px;
    image.alpha = WATERMARK_ALPHA;
    image.zorder = 0;
    fig.images.push_back(std::move(image));
}

}  // namespace strata
