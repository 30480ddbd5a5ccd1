// The watermark's size and place on the page, and its silence when the logo is absent.

#include "render/watermark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "common/user_error.h"
#include "plot/image_ops.h"
#include "plot/png_encode.h"
#include "support/temp_folder.h"

namespace strata {
namespace {

namespace fs = std::filesystem;

TEST(WatermarkPlacement, SizeKeepsTheAspectWithHalvesRoundedToEven) {
    const WatermarkPlacement a = watermark_placement(800, 101, 8.5, 100, 5.5);
    EXPECT_EQ(a.width, 400);
    EXPECT_EQ(a.height, 50);  // 50.5 -> 50
    const WatermarkPlacement b = watermark_placement(800, 103, 8.5, 100, 5.5);
    EXPECT_EQ(b.height, 52);  // 51.5 -> 52
    const WatermarkPlacement c = watermark_placement(1200, 600, 8.5, 100, 5.5);
    EXPECT_EQ(c.width, 400);
    EXPECT_EQ(c.height, 200);
}

TEST(WatermarkPlacement, OffsetsOnFullFirstAndLaterPages) {
    const WatermarkPlacement first = watermark_placement(400, 200, 8.5, 100, 4.875);
    EXPECT_EQ(first.x_px, 225);
    EXPECT_EQ(first.y_px, 388);  // 387.5 -> 388
    const WatermarkPlacement later = watermark_placement(400, 200, 8.5, 100, 5.5);
    EXPECT_EQ(later.x_px, 225);
    EXPECT_EQ(later.y_px, 450);
    // An odd height halves to .5 and the offset rounds to even, down as well as up.
    EXPECT_EQ(watermark_placement(400, 203, 8.5, 100, 5.0).y_px, 398);  // 398.5
    EXPECT_EQ(watermark_placement(400, 201, 8.5, 100, 5.0).y_px, 400);  // 399.5
    // The place follows the figure resolution: 306 px (half of 612) less 144 (half of 288).
    EXPECT_EQ(watermark_placement(400, 201, 8.5, 72, 5.0).x_px, 162);
}

void write_png(const fs::path& path, int width, int height) {
    plot::RgbaImage image{width, height, std::vector<std::uint8_t>(width * height * 4, 200)};
    std::ofstream(path, std::ios::binary) << plot::encode_png(image);
}

class WatermarkFile : public ::testing::Test {
  protected:
    test_support::TempFolder folder_;
    const fs::path dir_ = folder_.path();
};

TEST_F(WatermarkFile, AbsentLogoLeavesThePageWithoutWatermark) {
    plot::Figure figure;
    add_watermark(figure, std::nullopt, 5.5);
    add_watermark(figure, fs::path(), 5.5);
    add_watermark(figure, dir_ / "missing.png", 5.5);
    EXPECT_TRUE(figure.images.empty());
}

TEST_F(WatermarkFile, LogoIsScaledTo4InchesAndCentred) {
    write_png(dir_ / "logo.png", 800, 101);
    plot::Figure figure;  // 8.5 x 11 in at 100 dpi
    add_watermark(figure, dir_ / "logo.png", 4.875);
    ASSERT_EQ(figure.images.size(), 1u);
    const plot::FigureImage& image = figure.images[0];
    ASSERT_TRUE(image.image);
    EXPECT_EQ(image.image->width, 400);
    EXPECT_EQ(image.image->height, 50);
    EXPECT_EQ(image.x_px, 225);
    EXPECT_EQ(image.y_px, 462);  // 487.5 - 25 = 462.5, to even
    EXPECT_EQ(image.alpha, 0.05);
    EXPECT_EQ(image.zorder, 0);
}

TEST_F(WatermarkFile, PreparedPixelsArePlacedLikeTheWatermarkOfOnePage) {
    write_png(dir_ / "logo.png", 800, 103);
    const auto pixels = watermark_pixels(dir_ / "logo.png", 100, 11.0);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 400);
    EXPECT_EQ(pixels->height, 52);
    plot::Figure figure;
    place_watermark(figure, pixels, 5.5);
    place_watermark(figure, nullptr, 5.5);
    ASSERT_EQ(figure.images.size(), 1u);
    EXPECT_EQ(figure.images[0].image, pixels);  // shared, not copied
    EXPECT_EQ(figure.images[0].x_px, 225);
    EXPECT_EQ(figure.images[0].y_px, 524);
    EXPECT_FALSE(watermark_pixels(dir_ / "missing.png", 100, 11.0));
    EXPECT_FALSE(watermark_pixels(std::nullopt, 100, 11.0));
}

TEST_F(WatermarkFile, AVeryTallLogoIsMadeOnlyWhereAPageCanShowIt) {
    // 4 x 230 px at 4 in wide is 400 x 23,000 px, 230 in tall: over 20 pages' height.
    write_png(dir_ / "tall.png", 4, 230);
    const auto pixels = watermark_pixels(dir_ / "tall.png", 100, 11.0);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 400);
    // A page's height (1100 px) either side of the centre, and a few rows more to keep the
    // centre where it was.
    EXPECT_GE(pixels->height, 2204);
    EXPECT_LE(pixels->height, 2207);
    const int cut = (23000 - pixels->height) / 2;
    EXPECT_EQ(cut % 2, 0);

    // The rows are the middle rows of the whole logo, and land where those would on the page.
    const plot::RgbaImage whole =
        plot::resize_lanczos(plot::decode_image(dir_ / "tall.png"), 400, 23000);
    const std::size_t row_bytes = 400 * 4;
    EXPECT_TRUE(std::equal(pixels->pixels.begin(), pixels->pixels.end(),
                           whole.pixels.begin() + static_cast<std::ptrdiff_t>(cut * row_bytes)));
    for (const double center : {4.875, 5.0, 5.5, 5.505}) {
        plot::Figure figure;
        place_watermark(figure, pixels, center);
        const WatermarkPlacement full = watermark_placement(4, 230, 8.5, 100, center);
        ASSERT_EQ(full.height, 23000);
        EXPECT_EQ(figure.images[0].y_px, full.y_px + cut) << center;
        // The page (0 to 1100 px) lies inside the rows made.
        EXPECT_LE(figure.images[0].y_px, 0) << center;
        EXPECT_GE(figure.images[0].y_px + pixels->height, 1100) << center;
    }
}

TEST_F(WatermarkFile, UndecodableLogoRaisesTheDecodersError) {
    std::ofstream(dir_ / "logo.png") << "not a png";
    plot::Figure figure;
    EXPECT_THROW(add_watermark(figure, dir_ / "logo.png", 5.5), UserError);
    EXPECT_THROW(add_watermark(figure, dir_, 5.5), UserError);  // a folder
}

TEST_F(WatermarkFile, ALogoTooWideForOneRowOfPixelsGivesTheImageSentence) {
    // At 400 px wide a logo keeps a row while its height rounds to one: up to 799:1.
    write_png(dir_ / "thin.png", 799, 1);
    const auto thin = watermark_pixels(dir_ / "thin.png", 100, 11.0);
    ASSERT_TRUE(thin);
    EXPECT_EQ(thin->width, 400);
    EXPECT_EQ(thin->height, 1);
    for (const auto& [width, height] :
         {std::pair{800, 1}, std::pair{1700, 2}, std::pair{6000, 1}}) {
        const fs::path logo = dir_ / ("wide-" + std::to_string(width) + ".png");
        write_png(logo, width, height);
        try {
            plot::Figure figure;
            add_watermark(figure, logo, 5.5);
            ADD_FAILURE() << width << " x " << height << ": no error";
        } catch (const UserError& error) {
            EXPECT_EQ(std::string(error.what()), "Could not decode image " + logo.string() + ".");
        } catch (const std::exception& error) {
            ADD_FAILURE() << width << " x " << height << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace strata
