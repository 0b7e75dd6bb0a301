#include "engine/display/Image.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace vevizir::inline engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::string_view JPEG_SIGNATURE = "\xFF\xD8";
// The density of a picture with one pixel to a stage pixel: 96 dpi.
constexpr double PIXELS_PER_METRE = 3780;
// Taps are told from misses in cells of this many stage pixels, by whether a cell is a quarter opaque.
constexpr double HIT_CELL = 4;
constexpr unsigned HIT_ALPHA = 64;

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    double density = 1;
};

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    if (at + count > bytes.size()) fail("a picture is cut short");
    std::uint32_t number = 0;
    for (const char byte : bytes.substr(at, count)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

Header readPngHeader(std::string_view bytes) {
    Header header{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    // A chunk is its length, name, data and checksum.
    for (std::size_t at = PNG_SIGNATURE.size();;) {
        const std::size_t length = bigEndian(bytes, at, 4);
        const std::string_view chunk = bytes.substr(at + 4, 4);
        if (chunk == "IDAT") return header;
        if (chunk == "pHYs")
            header.density = std::clamp(std::round(bigEndian(bytes, at + 8, 4) / PIXELS_PER_METRE), 1.0, 4.0);
        at += length + 12;
    }
}

Header readJpegHeader(std::string_view bytes) {
    // A segment is its marker, length and data; the baseline, extended and progressive frames give the size.
    for (std::size_t at = JPEG_SIGNATURE.size();; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        if (marker >= 0xFFC0 && marker <= 0xFFC2) return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        if (marker < 0xFFC0 || marker == 0xFFFF) fail("a JPEG picture is damaged");
    }
}

// Read before decoding, so that a small file cannot claim gigabytes.
Header readHeader(std::string_view bytes) {
    if (!bytes.starts_with(PNG_SIGNATURE) && !bytes.starts_with(JPEG_SIGNATURE)) fail("a picture is no PNG or JPEG");
    const Header header = bytes.starts_with(PNG_SIGNATURE) ? readPngHeader(bytes) : readJpegHeader(bytes);
    if (std::min(header.width, header.height) == 0 || std::max(header.width, header.height) > Image::MAX_SIDE) {
        fail("a picture of {} by {} pixels is refused", header.width, header.height);
    }
    return header;
}

Pixels decode(const std::string& bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(bytes.starts_with(PNG_SIGNATURE) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream),
                    SDL_FreeSurface);
    SDL_RWclose(stream);
    // Plain pixels go straight into the result, which spares a stage-sized picture a copy of 10 MB.
    if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (!surface) fail("a picture cannot be decoded: {}", SDL_GetError());

    Pixels pixels{surface->w, surface->h, std::vector<std::uint32_t>(std::size_t(surface->w) * surface->h)};
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_ARGB8888, pixels.data.data(), surface->w * 4) != 0) {
        fail("a picture cannot be decoded: {}", SDL_GetError());
    }
    return pixels;
}

class EncodedImage final : public Image {
public:
    EncodedImage(std::string bytes, const Rect& area) : Image(area), _bytes(std::move(bytes)) {}

    Pixels rasterize(int width, int height) const override {
        Pixels pixels = resample(decodeOrBlank(), width, height);
        if (_hitCells.empty() && width >= columns() && height >= rows()) learnHitCells(pixels);
        return pixels;
    }

    bool covers(Point point) const override {
        if (!area().contains(point)) return false;
        if (_bytes.starts_with(JPEG_SIGNATURE)) return true;
        if (_hitCells.empty()) learnHitCells(decodeOrBlank());
        const auto column = static_cast<int>((point.x - area().x) / area().width * columns());
        const auto row = static_cast<int>((point.y - area().y) / area().height * rows());
        return _hitCells[std::min(row, rows() - 1) * columns() + std::min(column, columns() - 1)];
    }

private:
    static int cellsIn(double length) { return static_cast<int>(std::clamp(length / HIT_CELL, 1.0, 512.0)); }
    int columns() const { return cellsIn(area().width); }
    int rows() const { return cellsIn(area().height); }

    Pixels decodeOrBlank() const {
        try {
            return decode(_bytes);
        } catch (const Failure& failure) {
            warn("{}", failure.what());
            return {1, 1, {0}};
        }
    }

    void learnHitCells(const Pixels& pixels) const {
        for (int row = 0; row < rows(); ++row) {
            const int y = (2 * row + 1) * pixels.height / (2 * rows());
            for (int column = 0; column < columns(); ++column) {
                const int x = (2 * column + 1) * pixels.width / (2 * columns());
                _hitCells.push_back(pixels.data[y * pixels.width + x] >> 24 >= HIT_ALPHA);
            }
        }
    }

    std::string _bytes;
    mutable std::vector<bool> _hitCells;
};

} // namespace

std::shared_ptr<const Image> Image::fromEncoded(std::string bytes, const Rect& area) {
    readHeader(bytes);
    return std::make_shared<EncodedImage>(std::move(bytes), area);
}

std::shared_ptr<const Image> Image::fromFile(std::string bytes) {
    const Header header = readHeader(bytes);
    decode(bytes);
    const Rect area{0, 0, header.width / header.density, header.height / header.density};
    return std::make_shared<EncodedImage>(std::move(bytes), area);
}

void savePng(const Pixels& pixels, const std::string& path) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data.data()),
                                                             pixels.width, pixels.height, 32, pixels.width * 4,
                                                             SDL_PIXELFORMAT_ARGB8888),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        fail("{} cannot be written: {}", path, SDL_GetError());
}

} // namespace vevizir::inline engine
