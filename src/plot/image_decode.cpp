/*
 * Loads an image file through Qt and copies its pixels into the tightly packed RGBA layout of
 * RgbaImage.
 */
#include <QImage>
#include <QString>
#include <cstring>

#include "common/user_error.h"
#include "plot/image_ops.h"

namespace strata::plot {

std::string image_error_sentence(const std::filesystem::path& path) {
    return "Could not decode image " + path.string() + ".";
}

RgbaImage decode_image(const std::filesystem::path& path) {
    QImage decoded(QString::fromStdString(path.string()));
    if (decoded.isNull() || decoded.width() <= 0 || decoded.height() <= 0) {
        throw UserError(image_error_sentence(path));
    }
    // This format fixes the byte order as R, G, B, A on every platform, with alpha not
    // premultiplied.
    const QImage rgba = decoded.convertToFormat(QImage::Format_RGBA8888);
    RgbaImage image;
    image.width = rgba.width();
    image.height = rgba.height();
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    image.pixels.resize(row * image.height);
    // Copied row by row because Qt may pad its scan lines, while pixels has no gaps.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(image.pixels.data() + y * row, rgba.constScanLine(y), row);
    }
    return image;
}

}  // namespace strata::plot
