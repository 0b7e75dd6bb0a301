/*
 * Turns a cairo surface into PNG or JPEG bytes in memory. Both encoders read it through Pixels,
 * which undoes the multiplication by alpha one row at a time. encodeLayer() chooses between them
 * by pixel count and opacity, while encodePng() also serves callers that need PNG whatever the
 * picture.
 */
#include "bake/Encode.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <span>

#include <jpeglib.h>

namespace vevizir::pack {
namespace {

constexpr int PIXELS_PER_METRE = 7559; // 192 an inch
constexpr int PNG_COMPRESSION = 4;
constexpr int JPEG_QUALITY = 90;
// A count of pixels and not a side: 1600 by 100 reaches it, 400 by 399 does not.
constexpr size_t JPEG_FROM_PIXELS = 400 * 400;

// A surface's pixels: 0xAARRGGBB, with the colours multiplied by alpha.
struct Pixels {
    // Holds a view and no copy, so the surface must outlive it. ARGB32 rows have no padding, which
    // lets one span cover them all.
    explicit Pixels(const Surface& surface)
        : width(cairo_image_surface_get_width(surface.get())), height(cairo_image_surface_get_height(surface.get())) {
        cairo_surface_flush(surface.get());
        all = {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get())), size_t(width) * height};
    }

    // Red, green and blue bytes, with alpha as a fourth if asked for.
    std::vector<unsigned char> row(unsigned y, bool withAlpha) const {
        std::vector<unsigned char> bytes;
        bytes.reserve(size_t(width) * 4);
        for (const auto pixel : all.subspan(size_t(y) * width, width)) {
            const unsigned alpha = pixel >> 24;
            // Divides by alpha with rounding: a stored 64 under alpha 128 gives (64 * 255 + 64) /
            // 128 = 128. Alpha 0 has no colour to recover and would divide by zero.
            for (const int shift : {16, 8, 0})
                bytes.push_back(alpha == 0 ? 0 : std::min(255u, (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha));
            if (withAlpha) bytes.push_back(alpha);
        }
        return bytes;
    }

    unsigned width, height;
    std::span<const std::uint32_t> all;
};

std::string encodeJpeg(const Pixels& pixels) {
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    // Starting from null and 0 makes libjpeg allocate the buffer itself and leaves it to the
    // caller to free.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);

    jpeg.image_width = pixels.width;
    jpeg.image_height = pixels.height;
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // Needs the input colour space set beforehand, and overwrites quality and sampling, so those
    // two have to follow it.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, JPEG_QUALITY, TRUE);
    // Colour at full resolution: poster art has hard edges between strong hues.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, TRUE);
    for (unsigned y = 0; y < pixels.height; ++y) {
        auto row = pixels.row(y, false);
        JSAMPROW start = row.data();
        jpeg_write_scanlines(&jpeg, &start, 1);
    }
    // Only this call brings `buffer` and `size` up to date, so they are not read before it.
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    std::string bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

} // namespace

std::string encodePng(const Surface& surface) {
    const Pixels pixels(surface);
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep data, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
    };
    // The flush function does nothing but must be given: without one libpng uses its own, which
    // would take the io pointer, here a string, for a FILE.
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_compression_level(png, PNG_COMPRESSION);
    png_set_IHDR(png, info, pixels.width, pixels.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, PIXELS_PER_METRE, PIXELS_PER_METRE, PNG_RESOLUTION_METER);
    png_write_info(png, info);
    for (unsigned y = 0; y < pixels.height; ++y) png_write_row(png, pixels.row(y, true).data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string encodeLayer(const Surface& surface) {
    const Pixels pixels(surface);
    const auto isOpaque = [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; };
    // The cheap count comes first and spares small pictures the scan. JPEG has no alpha, so a
    // single pixel below 0xFF decides for PNG.
    if (pixels.all.size() >= JPEG_FROM_PIXELS && std::ranges::all_of(pixels.all, isOpaque)) return encodeJpeg(pixels);
    return encodePng(surface);
}

} // namespace vevizir::pack
