/*
 * Checks the plotting code's Lanczos resize, its variant that computes a band of rows, and the
 * decoding of image files into straight RGBA. The resize tests build small images in memory, four
 * bytes to a pixel in row order, and compare the result bytes exactly, so a change in rounding or
 * edge handling shows up here. The whole resize serves as the reference for the band. The decoding
 * tests work on paths in a temporary folder.
 */
#include "plot/image_ops.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "common/user_error.h"
#include "support/temp_folder.h"

namespace strata::plot {
namespace {

namespace fs = std::filesystem;

// An opaque image whose red channel holds `reds`, laid out as `width` x `height`.
RgbaImage red_image(int width, int height, const std::vector<int>& reds) {
    RgbaImage image{width, height, {}};
    for (int r : reds)
        image.pixels.insert(image.pixels.end(), {static_cast<std::uint8_t>(r), 0, 0, 255});
    return image;
}

std::vector<int> reds(const RgbaImage& image) {
    std::vector<int> out;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) out.push_back(image.pixels[i]);
    return out;
}

TEST(ResizeLanczos, MatchesHandComputedKernels) {
    struct Case {
        RgbaImage in;
        int width, height;
        std::vector<int> expected;
    };
    // In the first case output pixel 0 is centred at 1.0 in input coordinates, so the input
    // centres lie 0.25, 0.25, 0.75 and 1.25 kernel units away. Their Lanczos-3 weights are about
    // 0.890, 0.890, 0.270 and -0.133, summing to 1.917. The two pixels of 255 give 255 * 0.137 /
    // 1.917, about 18, and by symmetry the other output is 237.
    const std::vector<Case> cases = {
        // Shrinking 2:1 widens the kernel to six input pixels on each side, cut at the edges.
        {red_image(4, 1, {0, 0, 255, 255}), 2, 1, {18, 237}},
        {red_image(1, 4, {0, 0, 255, 255}), 1, 2, {18, 237}},  // the vertical pass alike
        {red_image(9, 1, {10, 20, 30, 40, 50, 60, 70, 80, 90}), 3, 1, {20, 50, 80}},
        // Enlarging rings past the step and is clamped to 0..255.
        {red_image(2, 1, {0, 255}), 4, 1, {0, 59, 196, 255}},
    };
    for (const Case& c : cases) {
        const RgbaImage out = resize_lanczos(c.in, c.width, c.height);
        EXPECT_EQ(out.width, c.width);
        EXPECT_EQ(out.height, c.height);
        EXPECT_EQ(reds(out), c.expected);
        for (std::size_t i = 0; i < out.pixels.size(); i += 4) {
            EXPECT_EQ(out.pixels[i + 1], 0);
            EXPECT_EQ(out.pixels[i + 3], 255);
        }
    }
}

// The weights must sum to one at each output pixel, also where the image edge cuts the kernel;
// otherwise a flat colour would shift near the borders. The sizes enlarge both ways, shrink both
// ways, stretch the height alone and reduce the image to one pixel.
TEST(ResizeLanczos, ConstantImagesStayConstantAtEverySize) {
    RgbaImage image{37, 11, {}};
    for (int i = 0; i < 37 * 11; ++i) image.pixels.insert(image.pixels.end(), {100, 150, 200, 255});
    for (const auto& [w, h] :
         std::vector<std::pair<int, int>>{{400, 119}, {5, 3}, {37, 50}, {1, 1}}) {
        const RgbaImage out = resize_lanczos(image, w, h);
        ASSERT_EQ(out.pixels.size(), static_cast<std::size_t>(w) * h * 4);
        for (std::size_t i = 0; i < out.pixels.size(); i += 4) {
            ASSERT_EQ(out.pixels[i], 100);
            ASSERT_EQ(out.pixels[i + 1], 150);
            ASSERT_EQ(out.pixels[i + 2], 200);
            ASSERT_EQ(out.pixels[i + 3], 255);
        }
    }
}

TEST(ResizeLanczos, TransparentPixelsLendNoColour) {
    // Opaque red beside fully transparent blue: the mix is half-transparent red, not purple.
    RgbaImage image{2, 1, {255, 0, 0, 255, 0, 0, 255, 0}};
    // Colour has to be weighted by alpha and divided out again: alpha averages to 127.5 and rounds
    // to 128, while the blue has weight 0 and leaves red at 255.
    const RgbaImage out = resize_lanczos(image, 1, 1);
    EXPECT_EQ(out.pixels, (std::vector<std::uint8_t>{255, 0, 0, 128}));
}

TEST(ResizeLanczos, SameSizeIsAnExactCopyAndBadSizesAreRefused) {
    RgbaImage image{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}};
    // Colours this low under alpha 4 and 8 would be lost if they were multiplied by alpha and
    // rounded to bytes, so this notices a same-size call that takes such a route.
    EXPECT_EQ(resize_lanczos(image, 2, 1).pixels, image.pixels);
    EXPECT_THROW(resize_lanczos(image, 0, 1), std::invalid_argument);
    EXPECT_THROW(resize_lanczos(RgbaImage{2, 2, {1, 2, 3}}, 1, 1), std::invalid_argument);
}

// A patterned image, different in every pixel and channel, half of it translucent.
RgbaImage patterned_image(int width, int height) {
    RgbaImage image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = &image.pixels[(std::size_t(y) * width + x) * 4];
            // The casts wrap modulo 256: at x = 7, y = 0 the red is 259, stored as 3.
            pixel[0] = static_cast<std::uint8_t>(37 * x + 11 * y);
            pixel[1] = static_cast<std::uint8_t>(5 * x * y + 3);
            pixel[2] = static_cast<std::uint8_t>(200 - 7 * y + x);
            pixel[3] = static_cast<std::uint8_t>((x + y) % 2 == 0 ? 255 : 90 + y);
        }
    }
    return image;
}

TEST(ResizeLanczos, ABandOfRowsIsThoseRowsOfTheWholeResize) {
    struct Case {
        int in_width, in_height, width, height, first_row, row_count;
    };
    const std::vector<Case> cases = {
        {1, 20, 40, 800, 0, 800},   // the whole image
        {1, 20, 40, 800, 0, 7},     // the top edge, where the kernel is cut
        {1, 20, 40, 800, 393, 14},  // the middle of a tall enlargement
        {3, 25, 40, 800, 781, 19},  // the bottom edge
        {60, 90, 20, 30, 11, 9},    // shrinking both ways: wider kernels
        {5, 40, 5, 160, 70, 20},    // rows only
        {5, 40, 9, 40, 12, 5},      // columns only: the band is those rows
        {5, 40, 5, 40, 30, 10},     // no resize: a copy of the rows
    };
    for (const Case& c : cases) {
        const RgbaImage source = patterned_image(c.in_width, c.in_height);
        const RgbaImage whole = resize_lanczos(source, c.width, c.height);
        // Band rows are counted in the output: in the third case rows 393 to 406 of 800 fall
        // around source rows 9.8 to 10.2 of 20.
        const RgbaImage band =
            resize_lanczos_rows(source, c.width, c.height, c.first_row, c.row_count);
        const std::size_t row_bytes = static_cast<std::size_t>(c.width) * 4;
        ASSERT_EQ(band.width, c.width);
        ASSERT_EQ(band.height, c.row_count);
        // Seven rows of 40 pixels, for example, are 7 * 160 = 1120 bytes.
        const std::vector<std::uint8_t> expected(
            whole.pixels.begin() + static_cast<std::ptrdiff_t>(c.first_row * row_bytes),
            whole.pixels.begin() +
                static_cast<std::ptrdiff_t>((c.first_row + c.row_count) * row_bytes));
        EXPECT_EQ(band.pixels, expected)
            << c.in_width << "x" << c.in_height << " -> " << c.width << "x" << c.height << " rows "
            << c.first_row << "+" << c.row_count;
    }
    const RgbaImage source = patterned_image(2, 2);
    EXPECT_THROW(resize_lanczos_rows(source, 4, 4, 3, 2), std::invalid_argument);
    EXPECT_THROW(resize_lanczos_rows(source, 4, 4, -1, 2), std::invalid_argument);
    EXPECT_THROW(resize_lanczos_rows(source, 4, 4, 0, 0), std::invalid_argument);
}

class DecodeImageTest : public ::testing::Test {
  protected:
    // Must stay declared before dir_, whose initialiser reads it.
    test_support::TempFolder folder_;
    const fs::path dir_ = folder_.path();
};

TEST_F(DecodeImageTest, PngBecomesStraightRgba) {
    QImage png(3, 2, QImage::Format_RGBA8888);
    // Straight alpha means 10, 20, 30 at alpha 40 comes back as such; premultiplied it would be
    // about 2, 3, 5.
    const std::vector<std::uint8_t> pixels = {255, 0,  0,   255, 0,  255, 0,   128,
                                              0,   0,  255, 0,   10, 20,  30,  40,
                                              50,  60, 70,  255, 90, 100, 110, 120};
    for (int y = 0; y < 2; ++y) std::memcpy(png.scanLine(y), pixels.data() + y * 12, 12);
    const fs::path path = dir_ / "logo.png";
    ASSERT_TRUE(png.save(QString::fromStdString(path.string()), "PNG"));

    const RgbaImage image = decode_image(path);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    // Fully transparent pixels keep no colour through PNG; all others come back exactly.
    std::vector<std::uint8_t> expected = pixels;
    // Bytes 8 to 11 are the one pixel with alpha 0. Its alpha is checked, then its colour is taken
    // from the result so that the final comparison leaves it open.
    EXPECT_EQ(image.pixels[11], 0);
    expected[8] = image.pixels[8];
    expected[9] = image.pixels[9];
    expected[10] = image.pixels[10];
    EXPECT_EQ(image.pixels, expected);
}

TEST_F(DecodeImageTest, AnythingUndecodableIsAUserError) {
    const fs::path text = dir_ / "logo.png";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // decode.
    std::ofstream(text) << "not an image";
    for (const fs::path& path : {text, dir_, dir_ / "absent.png"}) {
        try {
            decode_image(path);
            // Reached when nothing was thrown; an exception of another type escapes the handler
            // and fails the test too.
            ADD_FAILURE() << path;
        } catch (const UserError& error) {
            EXPECT_EQ(std::string(error.what()), "Could not decode image " + path.string() + ".");
        }
    }
}

}  // namespace
}  // namespace strata::plot
