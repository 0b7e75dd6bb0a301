#pragma once

#include "engine/display/render/Painter.h"

#include <unordered_map>

namespace vevizir::inline engine {

// Makes and keeps the renderer's textures. An image is resampled once to the output's scale, and stretched from that
// while its size is changing; when it has come to rest at another size it is resampled to that, so it is always sharp.
class TextureCache {
public:
    explicit TextureCache(Painter& painter) : _painter(painter) {}

    // For an image that this frame shows that many pixels large.
    std::shared_ptr<const Texture> get(const std::shared_ptr<const Image>& image, double width, double height,
                                       double outputScale);

    // Lets go of the textures of images that are gone, and of those unused for longest when too many are held.
    void endFrame(double outputScale);
    void clear() { _entries.clear(); }

private:
    struct Sized {
        std::shared_ptr<const Texture> texture;
        std::uint64_t lastUsed = 0;
    };
    struct Entry {
        std::weak_ptr<const Image> image;
        std::vector<Sized> sizes;
        // The areas at which it was stretched in this frame and in the last.
        std::vector<double> stretched;
        std::vector<double> stretchedBefore;
    };

    Sized* find(Entry& entry, int width, int height) const;
    Sized& make(Entry& entry, const Image& image, int width, int height);
    void evictOldest();

    Painter& _painter;
    std::unordered_map<const Image*, Entry> _entries;
    std::uint64_t _frame = 0;
};

} // namespace vevizir::inline engine
