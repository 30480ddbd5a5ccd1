#pragma once
// A PDF page as a black-and-white copier sees it: rendered by poppler in grey levels
// (pdftoppm -gray) and read back as pixels, 0 black to 255 white, rows from the top.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/pdf_readback.h"

namespace strata::test_support {

struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    int at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Page `page` (1-based) of `pdf` at `dpi`, written beside it as `stem`.pgm first.
inline GreyImage pdf_page_grey(const std::filesystem::path& pdf, int page, int dpi,
                               const std::string& stem = "grey") {
    const std::filesystem::path prefix = pdf.parent_path() / stem;
    tool_output({"pdftoppm", "-gray", "-r", std::to_string(dpi), "-f", std::to_string(page), "-l",
                 std::to_string(page), "-singlefile", pdf.string(), prefix.string()});
    std::ifstream in(prefix.string() + ".pgm", std::ios::binary);
    std::string magic;
    int maxval = 0;
    GreyImage image;
    in >> magic >> image.width >> image.height >> maxval;
    in.get();
    if (magic != "P5" || maxval != 255 || image.width <= 0 || image.height <= 0) {
        return {};
    }
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    in.read(reinterpret_cast<char*>(image.pixels.data()),
            static_cast<std::streamsize>(image.pixels.size()));
    return in ? image : GreyImage{};
}

}  // namespace strata::test_support
