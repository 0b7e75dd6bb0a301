#pragma once

#include "engine/display/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vevizir::inline engine {

// The pictures that have decoded in full, known by a digest of their bytes, and where they are drawn: a game shows the
// same portraits and sale pictures again and again, and each need be decoded only once to be checked and to tell taps
// from misses. Whoever makes games owns one and hands it to them (see `Lent`); safe on any thread.
class PictureCache {
public:
    // Whether each cell of a picture meets something drawn, row by row.
    using HitCells = std::vector<bool>;

    std::optional<HitCells> find(const std::string& digest) const;
    void add(const std::string& digest, const HitCells& cells);

private:
    // What the entries may cost the heap, in bytes; it is cleared when a new one would take it past this.
    static constexpr std::size_t MOST_BYTES = 2 << 20;

    mutable std::mutex _mutex;
    std::map<std::string, HitCells> _pictures;
    std::size_t _bytes = 0;
};

// Rows of 0xAARRGGBB, not premultiplied.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> data;
};

// Something drawn that never changes: a picture or a piece of lettering. It is turned into pixels only when the screen
// first needs it, and at the size at which it is shown.
class Image {
public:
    // No picture may be wider or higher than this many pixels.
    static constexpr int MAX_SIDE = 4096;

    // A PNG or JPEG that fills `area`. Fails when the header is not that of such a picture, or it is oversized.
    static std::shared_ptr<const Image> fromEncoded(std::string bytes, const Rect& area);
    // The same at its natural size (a PNG of 192 dpi has two pixels a stage pixel). Fails when it cannot be decoded.
    // Through the cache that the current game lends, a picture already seen is not decoded again.
    static std::shared_ptr<const Image> fromFile(std::string bytes);
    // One that is read each time it is needed, and shows nothing if that fails.
    using Source = std::function<std::string()>;
    static std::shared_ptr<const Image> fromSource(Source source, const Rect& area);

    virtual ~Image() = default;

    // Where it lies, in stage pixels from its owner's origin.
    const Rect& area() const { return _area; }

    virtual Pixels rasterize(int width, int height) const = 0;
    // Whether a tap at this point meets something drawn.
    virtual bool covers(Point point) const { return _area.contains(point); }

protected:
    explicit Image(const Rect& area) : _area(area) {}

private:
    Rect _area;
};

// Averages when it shrinks and interpolates when it grows.
Pixels resample(Pixels source, int width, int height);

// Fails when the file cannot be written.
void savePng(const Pixels& pixels, const std::string& path);

} // namespace vevizir::inline engine
