#include "plot/png_encode.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <cstring>

namespace strata::plot {
namespace {

QImage decoded(const std::string& png) {
    return QImage::fromData(QByteArray::fromStdString(png), "PNG")
        .convertToFormat(QImage::Format_RGBA8888);
}

// Every decoded pixel, in straight (not premultiplied) RGBA, equals the encoded one.
void expect_same_pixels(const QImage& image, const RgbaImage& source) {
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.width(), source.width);
    ASSERT_EQ(image.height(), source.height);
    const std::size_t row = static_cast<std::size_t>(source.width) * 4;
    for (int y = 0; y < source.height; ++y) {
        ASSERT_EQ(std::memcmp(image.constScanLine(y), source.pixels.data() + y * row, row), 0)
            << "row " << y;
    }
}

TEST(PngEncode, ALargeImageOfEveryColourAndOpacityDecodesToTheSamePixels) {
    // 300 x 250 RGBA is 300 kB of scanlines: several deflate blocks, in any encoder.
    RgbaImage image{300, 250, std::vector<std::uint8_t>(300 * 250 * 4)};
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        image.pixels[i] = static_cast<std::uint8_t>((i * 7919 + i / 1200) % 256);
    }
    const std::string png = encode_png(image);
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    expect_same_pixels(decoded(png), image);
}

TEST(PngEncode, AFlatLogoIsCompressed) {
    // A logo of large even areas: the data URI of the page carries a fraction of its pixels.
    RgbaImage image{800, 101, std::vector<std::uint8_t>(800 * 101 * 4, 200)};
    for (int x = 0; x < 800; ++x) {
        image.pixels[(50 * 800 + x) * 4 + 3] = 0;  // one transparent line
    }
    const std::string png = encode_png(image);
    EXPECT_LT(png.size(), image.pixels.size() / 50);
    expect_same_pixels(decoded(png), image);
}

TEST(PngEncode, OnePixelDecodesToItself) {
    const RgbaImage one{1, 1, {1, 2, 3, 4}};
    expect_same_pixels(decoded(encode_png(one)), one);
}

}  // namespace
}  // namespace strata::plot
