/*
 * Reads the size and the pixels of PNG and JPEG pictures and writes PNG files. The signature
 * decides the way: bytes that start with PNG's go to libpng, and the rest go to TurboJPEG, which
 * refuses what is no JPEG. A size passes through checked() before memory is set aside for it.
 * Pixels are 0xAARRGGBB numbers, without padding between rows.
 */
#include "engine/display/render/Codec.h"

#include "engine/core/Failure.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace vevizir::inline engine {
namespace {

static_assert(std::endian::native == std::endian::little, "0xAARRGGBB is handed to the libraries as BGRA");

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
// The density of a picture with one pixel to a stage pixel: 96 dpi.
constexpr double PIXELS_PER_METRE = 3780;

// The cast comes before the multiplication, so the product is not worked out in int.
Pixels blank(int width, int height) {
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
}

// Takes 64-bit numbers because a PNG can claim a side that does not fit an int. They are narrowed
// only once they are known to be in range.
codec::Header checked(std::int64_t width, std::int64_t height, double density) {
    if (std::min(width, height) <= 0 || std::max(width, height) > Image::MAX_SIDE) {
        fail("a picture of {} by {} pixels is refused", width, height);
    }
    return {static_cast<int>(width), static_cast<int>(height), density};
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    if (at + 4 > bytes.size()) fail("a picture is cut short");
    std::uint32_t number = 0;
    // Without the cast a byte from 0x80 up could be negative and would set all the higher bits. 00
    // 00 01 2C gives 300.
    for (const char byte : bytes.substr(at, 4)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

codec::Header readPngHeader(std::string_view bytes) {
    double density = 1;
    // A chunk is its length, name, data and checksum.
    for (std::size_t at = PNG_SIGNATURE.size();;) {
        // This also ends the walk: each turn moves on by at least 12 bytes, and reading past the
        // end fails.
        const std::size_t length = bigEndian(bytes, at);
        const std::string_view chunk = bytes.substr(at + 4, 4);
        // IHDR is the first chunk, so its width follows 8 bytes of signature, 4 of length and 4 of
        // name.
        if (chunk == "IDAT") return checked(bigEndian(bytes, 16), bigEndian(bytes, 20), density);
        // 7559 pixels to a metre come to 1.9998 and so to 2, while 2835 come to 0.75 and so to 1.
        if (chunk == "pHYs") density = std::clamp(std::round(bigEndian(bytes, at + 8) / PIXELS_PER_METRE), 1.0, 4.0);
        at += length + 12;
    }
}

Pixels decodePng(std::string_view bytes) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, void (*)(png_image*)> release(&png, png_image_free);
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        const codec::Header size = checked(png.width, png.height, 1);
        Pixels pixels = blank(size.width, size.height);
        // Set after the header is read, since that call fills in the file's own format. libpng
        // then converts to this one.
        png.format = PNG_FORMAT_BGRA;
        if (png_image_finish_read(&png, nullptr, pixels.data.data(), 0, nullptr)) return pixels;
    }
    fail("a picture cannot be decoded: {}", png.message);
}

// Keeps a pointer to the bytes and no copy, so they must outlive it.
class Jpeg {
public:
    explicit Jpeg(std::string_view bytes)
        : _data(reinterpret_cast<const unsigned char*>(bytes.data())), _size(bytes.size()) {
        int width = 0, height = 0, sampling = 0, colours = 0;
        if (tjDecompressHeader3(_decoder.get(), _data, _size, &width, &height, &sampling, &colours) != 0) {
            fail("a picture is no PNG or JPEG");
        }
        header = checked(width, height, 1);
    }

    Pixels decode(int width, int height) const {
        Pixels pixels = blank(width, height);
        // The scan limit makes a progressive JPEG with an excessive number of scans fail instead
        // of taking very long.
        if (tjDecompress2(_decoder.get(), _data, _size, reinterpret_cast<unsigned char*>(pixels.data.data()), width, 0,
                          height, TJPF_BGRA, TJFLAG_LIMITSCANS) != 0) {
            fail("a picture cannot be decoded: {}", tjGetErrorStr2(_decoder.get()));
        }
        return pixels;
    }

    codec::Header header;

private:
    std::unique_ptr<void, int (*)(void*)> _decoder{tjInitDecompress(), tjDestroy};
    const unsigned char* _data;
    std::size_t _size;
};

} // namespace

codec::Header codec::readHeader(std::string_view bytes) {
    return bytes.starts_with(PNG_SIGNATURE) ? readPngHeader(bytes) : Jpeg(bytes).header;
}

Pixels codec::decode(std::string_view bytes, int wantedWidth, int wantedHeight) {
    if (bytes.starts_with(PNG_SIGNATURE)) return decodePng(bytes);
    const Jpeg jpeg(bytes);
    // Rounded up as TurboJPEG rounds its scaled sizes. A picture of 1001 by 600 comes at 501 by
    // 300 if 500 by 300 is wanted, but whole if 502 by 300 is.
    const int halfWidth = (jpeg.header.width + 1) / 2;
    const int halfHeight = (jpeg.header.height + 1) / 2;
    if (halfWidth >= wantedWidth && halfHeight >= wantedHeight) return jpeg.decode(halfWidth, halfHeight);
    return jpeg.decode(jpeg.header.width, jpeg.header.height);
}

void savePng(const Pixels& pixels, const std::string& path) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(pixels.width),
                  .height = static_cast<png_uint_32>(pixels.height),
                  .format = PNG_FORMAT_BGRA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&png, path.c_str(), false, pixels.data.data(), 0, nullptr)) {
        fail("{} cannot be written: {}", path, png.message);
    }
}

} // namespace vevizir::inline engine
