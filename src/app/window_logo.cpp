/*
 * Decodes the logo file and shrinks it by picking pixels without blending, reporting a missing
 * file apart from one that does not decode.
 */
#include "app/window_logo.h"

#include <QImageReader>
#include <QString>
#include <cstddef>
#include <system_error>

namespace strata {

QImage subsample(const QImage& image, int factor) {
    if (image.isNull() || factor <= 1) {
        return image;
    }
    // Rounded up, so the last pixel picked still lies inside the source: 25 pixels at factor 12
    // give 3, taken from 0, 12 and 24.
    const int width = (image.width() + factor - 1) / factor;
    const int height = (image.height() + factor - 1) / factor;
    // Gives each pixel one 32-bit word, which reading the rows as QRgb below depends on.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage result(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const auto* source_row = reinterpret_cast<const QRgb*>(source.constScanLine(y * factor));
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width; ++x) {
            row[x] = source_row[static_cast<std::ptrdiff_t>(x) * factor];
        }
    }
    return result;
}

WindowLogo load_window_logo(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return {};
    }
    QImageReader reader(QString::fromStdString(path.string()));
    const QImage decoded = reader.read();
    if (decoded.isNull()) {
        return {LogoState::undecodable, std::nullopt};
    }
    return {LogoState::shown, subsample(decoded, LOGO_SUBSAMPLE)};
}

}  // namespace strata
