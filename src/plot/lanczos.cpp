// Lanczos resampling as the common imaging libraries define it: separable passes (horizontal,
// then vertical) over premultiplied 8-bit RGBA, the kernel (a = 3) widened by the scale factor
// when shrinking and normalised per output pixel, weights in 22-bit fixed point, each pass
// rounded and clamped to 8 bits.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "plot/image_ops.h"

namespace strata::plot {

namespace {

constexpr int kPrecisionBits = 32 - 8 - 2;
constexpr double kSupport = 3.0;

double sinc(double x) {
    if (x == 0.0) return 1.0;
    x *= std::numbers::pi;
    return std::sin(x) / x;
}

double lanczos(double x) {
    return (-3.0 <= x && x < 3.0) ? sinc(x) * sinc(x / 3.0) : 0.0;
}

// For every output position: the first input index, the number of inputs and their weights.
struct Kernel {
    int size = 0;  // weights per output position
    std::vector<int> first;
    std::vector<int> count;
    std::vector<std::int32_t> weights;  // size per output position, fixed point
};

Kernel make_kernel(int in_size, int out_size) {
    const double scale = static_cast<double>(in_size) / out_size;
    const double filter_scale = std::max(scale, 1.0);
    const double support = kSupport * filter_scale;
    Kernel k;
    k.size = static_cast<int>(std::ceil(support)) * 2 + 1;
    k.first.resize(out_size);
    k.count.resize(out_size);
    k.weights.assign(static_cast<std::size_t>(out_size) * k.size, 0);
    std::vector<double> w(k.size);
    for (int xx = 0; xx < out_size; ++xx) {
        const double center = (xx + 0.5) * scale;
        const double ss = 1.0 / filter_scale;
        // Truncation toward zero, as the reference computes these bounds.
        int xmin = static_cast<int>(center - support + 0.5);
        if (xmin < 0) xmin = 0;
        int xmax = static_cast<int>(center + support + 0.5);
        if (xmax > in_size) xmax = in_size;
        xmax -= xmin;
        double total = 0.0;
        for (int x = 0; x < xmax; ++x) {
            w[x] = lanczos((x + xmin - center + 0.5) * ss);
            total += w[x];
        }
        for (int x = 0; x < xmax; ++x) {
            const double v = total != 0.0 ? w[x] / total : w[x];
            const double fixed = v * (1 << kPrecisionBits);
            k.weights[static_cast<std::size_t>(xx) * k.size + x] =
                static_cast<std::int32_t>(v < 0 ? fixed - 0.5 : fixed + 0.5);
        }
        k.first[xx] = xmin;
        k.count[xx] = xmax;
    }
    return k;
}

std::uint8_t clip8(std::int64_t sum) {
    const std::int64_t v = sum >> kPrecisionBits;  // floor, after adding half a unit
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(v, 0, 255));
}

// One pass along x (horizontal) or y (vertical).
RgbaImage resample_pass(const RgbaImage& in, int out_width, int out_height, bool horizontal) {
    const Kernel k =
        horizontal ? make_kernel(in.width, out_width) : make_kernel(in.height, out_height);
    RgbaImage out{out_width, out_height,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(out_width) * out_height * 4)};
    const std::size_t in_row = static_cast<std::size_t>(in.width) * 4;
    for (int y = 0; y < out_height; ++y) {
        for (int x = 0; x < out_width; ++x) {
            const int pos = horizontal ? x : y;
            const std::int32_t* w = &k.weights[static_cast<std::size_t>(pos) * k.size];
            std::int64_t sum[4] = {1 << (kPrecisionBits - 1), 1 << (kPrecisionBits - 1),
                                   1 << (kPrecisionBits - 1), 1 << (kPrecisionBits - 1)};
            for (int i = 0; i < k.count[pos]; ++i) {
                const int src = k.first[pos] + i;
                const std::uint8_t* p =
                    horizontal ? &in.pixels[y * in_row + static_cast<std::size_t>(src) * 4]
                               : &in.pixels[src * in_row + static_cast<std::size_t>(x) * 4];
                for (int c = 0; c < 4; ++c) sum[c] += static_cast<std::int64_t>(p[c]) * w[i];
            }
            std::uint8_t* o = &out.pixels[(static_cast<std::size_t>(y) * out_width + x) * 4];
            for (int c = 0; c < 4; ++c) o[c] = clip8(sum[c]);
        }
    }
    return out;
}

void premultiply(RgbaImage& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const unsigned alpha = image.pixels[i + 3];
        for (int c = 0; c < 3; ++c) {
            const unsigned tmp = image.pixels[i + c] * alpha + 128;
            image.pixels[i + c] = static_cast<std::uint8_t>(((tmp >> 8) + tmp) >> 8);
        }
    }
}

void unpremultiply(RgbaImage& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
        const unsigned alpha = image.pixels[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (int c = 0; c < 3; ++c) {
            image.pixels[i + c] =
                static_cast<std::uint8_t>(std::min(255u, 255u * image.pixels[i + c] / alpha));
        }
    }
}

}  // namespace

RgbaImage resize_lanczos(const RgbaImage& image, int width, int height) {
    if (width <= 0 || height <= 0 || image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        throw std::invalid_argument("resize_lanczos needs a valid image and a positive size.");
    }
    if (width == image.width && height == image.height) return image;
    RgbaImage work = image;
    premultiply(work);
    if (width != work.width) work = resample_pass(work, width, work.height, true);
    if (height != work.height) work = resample_pass(work, work.width, height, false);
    unpremultiply(work);
    return work;
}

}  // namespace strata::plot
