/*
 * Encodes an RGBA image as PNG bytes in memory and, separately, turns a byte string into Base64
 * text. The PNG is a signature followed by three chunks, each framed with its length and checksum,
 * and all pixels go into a single IDAT.
 */
#include "plot/png_encode.h"

#include <zlib.h>

#include <cstdint>
#include <new>

namespace strata::plot {

namespace {

// Most significant byte first, as PNG requires: 13 becomes 00 00 00 0D.
void put32(std::string& out, std::uint32_t v) {
    out.push_back(static_cast<char>(v >> 24));
    out.push_back(static_cast<char>(v >> 16));
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v));
}

const Bytef* bytes_of(const std::string& text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because the checksum covers type and data but not the
    // length. An offset stays valid when the appends below move the buffer.
    const std::size_t start = out.size();
    out.append(type, 4);
    out.append(data);
    const uLong crc = ::crc32(0, bytes_of(out) + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

std::string encode_png(const RgbaImage& image) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    put32(header, static_cast<std::uint32_t>(image.width));
    put32(header, static_cast<std::uint32_t>(image.height));
    // The explicit length keeps the zero bytes, at the first of which a plain C string would end.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no interlace
    chunk(out, "IHDR", header);

    // Scanlines with filter type 0 (none), compressed as one zlib stream.
    std::string raw;
    // Pixels must be packed without row padding. Each scanline gains one filter byte, so a 2 x 3
    // image gives 3 * 9 = 27 raw bytes.
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    raw.reserve((row + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back('\0');
        raw.append(reinterpret_cast<const char*>(image.pixels.data()) + y * row, row);
    }
    // Goes into compress2 as the buffer's capacity and comes back as the length used, to which `z`
    // is then cut.
    uLongf size = ::compressBound(raw.size());
    std::string z(size, '\0');
    if (::compress2(reinterpret_cast<Bytef*>(z.data()), &size, bytes_of(raw), raw.size(),
                    Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw std::bad_alloc();  // the output buffer is large enough: only memory can lack
    }
    z.resize(size);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", "");
    return out;
}

std::string base64_encode(const std::string& bytes) {
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Four characters for every started group of three bytes: 5 bytes need 7 / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as `i + 2 <` because `size() - 2` would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const std::uint32_t v = (static_cast<std::uint8_t>(bytes[i]) << 16) |
                                (static_cast<std::uint8_t>(bytes[i + 1]) << 8) |
                                static_cast<std::uint8_t>(bytes[i + 2]);
        out.push_back(kAlphabet[v >> 18]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    // One or two bytes are left over, and the missing ones count as zero bits. A single "M" (0x4D)
    // gives indices 19 and 16, hence "TQ=="; two bytes give three characters and one '='.
    if (i < bytes.size()) {
        std::uint32_t v = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) {
            v |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        }
        out.push_back(kAlphabet[v >> 18]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

}  // namespace strata::plot
