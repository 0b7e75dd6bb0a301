/*
 * Hands out textures for images at the size they are shown and decides how long each is kept. A
 * request looks for a texture of exactly that size, makes one if the same area was already missed
 * in the previous frame, and otherwise falls back to the image's plain size. Each texture handed
 * out is stamped with the frame number, and eviction goes by those stamps. The end of a frame
 * therefore has to come after all its requests.
 */
#include "engine/display/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace vevizir::inline engine {
namespace {

// What textures may hold beyond those on the screen, in stage pixels: a dozen whole stages.
constexpr double BUDGET = 12.0 * 960 * 640;

int toSide(double pixels) {
    return static_cast<int>(std::clamp<double>(std::round(pixels), 1, Image::MAX_SIDE));
}

} // namespace

std::shared_ptr<const Texture> TextureCache::get(const std::shared_ptr<const Image>& image, double width, double height,
                                                 double outputScale) {
    Entry& entry = _entries[image.get()];
    // Entries are keyed by address, which a new image may reuse once an old one is gone. An
    // expired reference, which a fresh entry has too, therefore starts the entry over.
    if (entry.image.expired()) entry = {image};

    Sized* sized = find(entry, toSide(width), toSide(height));
    // An image growing from 100 by 50 to 110 by 55 misses with areas 5000 and then 6050. A second
    // frame at 6050 finds its match here and resamples.
    if (!sized && std::ranges::count(entry.stretchedBefore, width * height) > 0) {
        sized = &make(entry, *image, toSide(width), toSide(height));
    }
    if (!sized) {
        entry.stretched.push_back(width * height);
        const int plainWidth = toSide(image->area().width * outputScale);
        const int plainHeight = toSide(image->area().height * outputScale);
        sized = find(entry, plainWidth, plainHeight);
        if (!sized) sized = &make(entry, *image, plainWidth, plainHeight);
    }
    sized->lastUsed = _frame;
    return sized->texture;
}

void TextureCache::endFrame(double outputScale) {
    std::erase_if(_entries,
                  [](const auto& entry) { return entry.second.image.expired() || entry.second.sizes.empty(); });
    double spare = 0;
    for (auto& [image, entry] : _entries) {
        entry.stretchedBefore.swap(entry.stretched);
        entry.stretched.clear();
        for (const Sized& sized : entry.sizes) {
            if (sized.lastUsed != _frame) spare += sized.texture->width * sized.texture->height;
        }
    }
    // Must run before the frame number advances: textures stamped in this frame are then the
    // newest and stay, since any spare at all means that an older stamp exists.
    if (spare > BUDGET * outputScale * outputScale) evictOldest();
    ++_frame;
}

TextureCache::Sized* TextureCache::find(Entry& entry, int width, int height) const {
    const auto found = std::ranges::find_if(entry.sizes, [&](const Sized& sized) {
        return sized.texture->width == width && sized.texture->height == height;
    });
    return found == entry.sizes.end() ? nullptr : &*found;
}

TextureCache::Sized& TextureCache::make(Entry& entry, const Image& image, int width, int height) {
    Pixels pixels = image.rasterize(width, height);
    const bool opaque = std::ranges::all_of(pixels.data, [](std::uint32_t pixel) { return pixel >> 24 == 255; });
    const std::shared_ptr<Texture> texture = _painter.upload(std::move(pixels));
    texture->width = width;
    texture->height = height;
    texture->opaque = opaque;
    return entry.sizes.emplace_back(Sized{texture});
}

void TextureCache::evictOldest() {
    std::uint64_t oldest = _frame;
    for (const auto& [image, entry] : _entries) {
        for (const Sized& sized : entry.sizes) oldest = std::min(oldest, sized.lastUsed);
    }
    for (auto& [image, entry] : _entries) {
        std::erase_if(entry.sizes, [&](const Sized& sized) { return sized.lastUsed == oldest; });
    }
}

} // namespace vevizir::inline engine
