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
    if (x == 0.0) {
        return 1.0;
    }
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

// The kernel of output positions first_out .. first_out + out_count - 1 of a resampling from
// in_size to out_size, indexed from 0: each entry as the whole kernel would have it.
Kernel make_kernel(int in_size, int out_size, int first_out, int out_count) {
    const double scale = static_cast<double>(in_size) / out_size;
    const double filter_scale = std::max(scale, 1.0);
    const double support = kSupport * filter_scale;
    Kernel k;
    k.size = static_cast<int>(std::ceil(support)) * 2 + 1;
    k.first.resize(out_count);
    k.count.resize(out_count);
    k.weights.assign(static_cast<std::size_t>(out_count) * k.size, 0);
    std::vector<double> w(k.size);
    for (int xx = first_out; xx < first_out + out_count; ++xx) {
        const double center = (xx + 0.5) * scale;
        const double ss = 1.0 / filter_scale;
        // Truncation toward zero, as the reference computes these bounds.
        int xmin = static_cast<int>(center - support + 0.5);
        if (xmin < 0) {
            xmin = 0;
        }
        int xmax = static_cast<int>(center + support + 0.5);
        if (xmax > in_size) {
            xmax = in_size;
        }
        xmax -= xmin;
        double total = 0.0;
        for (int x = 0; x < xmax; ++x) {
            w[x] = lanczos((x + xmin - center + 0.5) * ss);
            total += w[x];
        }
        for (int x = 0; x < xmax; ++x) {
            const double v = total != 0.0 ? w[x] / total : w[x];
            const double fixed = v * (1 << kPrecisionBits);
            k.weights[static_cast<std::size_t>(xx - first_out) * k.size + x] =
                static_cast<std::int32_t>(v < 0 ? fixed - 0.5 : fixed + 0.5);
        }
        k.first[xx - first_out] = xmin;
        k.count[xx - first_out] = xmax;
    }
    return k;
}

Kernel make_kernel(int in_size, int out_size) {
    return make_kernel(in_size, out_size, 0, out_size);
}

std::uint8_t clip8(std::int64_t sum) {
    const std::int64_t v = sum >> kPrecisionBits;  // floor, after adding half a unit
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(v, 0, 255));
}

// One pass along x (horizontal) or y (vertical) with the kernel `k` of the output's columns or
// rows.
RgbaImage resample_pass(const RgbaImage& in, const Kernel& k, int out_width, int out_height,
                        bool horizontal) {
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
                for (int c = 0; c < 4; ++c) {
                    sum[c] += static_cast<std::int64_t>(p[c]) * w[i];
                }
            }
            std::uint8_t* o = &out.pixels[(static_cast<std::size_t>(y) * out_width + x) * 4];
            for (int c = 0; c < 4; ++c) {
                o[c] = clip8(sum[c]);
            }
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
        if (alpha == 0 || alpha == 255) {
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            image.pixels[i + c] =
                static_cast<std::uint8_t>(std::min(255U, 255U * image.pixels[i + c] / alpha));
        }
    }
}

}  // namespace

RgbaImage resize_lanczos(const RgbaImage& image, int width, int height) {
    return resize_lanczos_rows(image, width, height, 0, height);
}

RgbaImage resize_lanczos_rows(const RgbaImage& image, int width, int height, int first_row,
                              int row_count) {
    if (width <= 0 || height <= 0 || image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4 ||
        first_row < 0 || row_count <= 0 || row_count > height - first_row) {
        throw std::invalid_argument(
            "resize_lanczos needs a valid image, a positive size and rows inside it.");
    }
    const bool vertical = height != image.height;
    // Only the source rows the band reads are resampled across: every row is resampled on its
    // own along x, so the band's pixels are those of the whole image's.
    Kernel rows;
    int source_first = first_row;
    int source_end = first_row + row_count;
    if (vertical) {
        rows = make_kernel(image.height, height, first_row, row_count);
        source_first = *std::min_element(rows.first.begin(), rows.first.end());
        source_end = 0;
        for (int i = 0; i < row_count; ++i) {
            source_end = std::max(source_end, rows.first[i] + rows.count[i]);
            rows.first[i] -= source_first;
        }
    }
    const std::size_t row_bytes = static_cast<std::size_t>(image.width) * 4;
    RgbaImage work{image.width, source_end - source_first,
                   std::vector<std::uint8_t>(
                       image.pixels.begin() + static_cast<std::ptrdiff_t>(source_first * row_bytes),
                       image.pixels.begin() + static_cast<std::ptrdiff_t>(source_end * row_bytes))};
    if (width == image.width && !vertical) {
        return work;
    }
    premultiply(work);
    if (width != work.width) {
        work = resample_pass(work, make_kernel(work.width, width), width, work.height, true);
    }
    if (vertical) {
        work = resample_pass(work, rows, work.width, row_count, false);
    }
    unpremultiply(work);
    return work;
}

}  // namespace strata::plot
