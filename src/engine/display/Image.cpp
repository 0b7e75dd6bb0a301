#include "engine/display/Image.h"

#include "engine/core/Current.h"
#include "engine/core/Digest.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/display/render/Codec.h"

#include <algorithm>

namespace vevizir::inline engine {
namespace {

// Taps are told from misses in cells of this many stage pixels, by whether a cell is a quarter opaque.
constexpr double HIT_CELL = 4;
constexpr unsigned HIT_ALPHA = 64;

using HitCells = PictureCache::HitCells;

int cellsIn(double length) {
    return static_cast<int>(std::clamp(length / HIT_CELL, 1.0, 512.0));
}

HitCells hitCellsOf(const Pixels& pixels, const Rect& area) {
    const int columns = cellsIn(area.width);
    const int rows = cellsIn(area.height);
    HitCells cells;
    cells.reserve(static_cast<std::size_t>(columns * rows));
    for (int row = 0; row < rows; ++row) {
        const int y = (2 * row + 1) * pixels.height / (2 * rows);
        for (int column = 0; column < columns; ++column) {
            const int x = (2 * column + 1) * pixels.width / (2 * columns);
            cells.push_back(pixels.data[y * pixels.width + x] >> 24 >= HIT_ALPHA);
        }
    }
    return cells;
}

class EncodedImage final : public Image {
public:
    EncodedImage(Source source, const Rect& area, HitCells hitCells = {})
        : Image(area), _source(std::move(source)), _hitCells(std::move(hitCells)) {}

    Pixels rasterize(int width, int height) const override {
        Pixels pixels = resample(decodeOrBlank(width, height), width, height);
        if (_hitCells.empty() && width >= columns() && height >= rows()) _hitCells = hitCellsOf(pixels, area());
        return pixels;
    }

    bool covers(Point point) const override {
        if (!area().contains(point)) return false;
        if (_hitCells.empty()) _hitCells = hitCellsOf(decodeOrBlank(columns(), rows()), area());
        const auto column = static_cast<int>((point.x - area().x) / area().width * columns());
        const auto row = static_cast<int>((point.y - area().y) / area().height * rows());
        return _hitCells[std::min(row, rows() - 1) * columns() + std::min(column, columns() - 1)];
    }

private:
    int columns() const { return cellsIn(area().width); }
    int rows() const { return cellsIn(area().height); }

    Pixels decodeOrBlank(int width, int height) const {
        try {
            return codec::decode(_source(), width, height);
        } catch (const Failure& failure) {
            warn("{}", failure.what());
            return {1, 1, {0}};
        }
    }

    Source _source;
    mutable HitCells _hitCells;
};

// What an entry of the map costs the heap: its node, which holds the key and the value beside the tree's three links
// and colour, and the blocks of the digest (when it is too long to stay inside the key) and of the cells, packed in
// words. A picture of a single cell costs some 190 bytes, and one of the most cells some 32 kilobytes.
std::size_t costOf(const std::string& digest, const HitCells& cells) {
    constexpr std::size_t BLOCK = 16; // the allocator's header and rounding of each block
    constexpr std::size_t SHORT_STRING = 15;
    constexpr std::size_t WORD = sizeof(std::size_t);
    constexpr std::size_t NODE = 4 * sizeof(void*) + sizeof(std::string) + sizeof(HitCells) + BLOCK;
    const std::size_t key = digest.size() > SHORT_STRING ? digest.size() + 1 + BLOCK : 0;
    const std::size_t bits = (cells.size() + 8 * WORD - 1) / (8 * WORD) * WORD + BLOCK;
    return NODE + key + bits;
}

} // namespace

std::optional<PictureCache::HitCells> PictureCache::find(const std::string& digest) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _pictures.find(digest);
    return found == _pictures.end() ? std::nullopt : std::optional(found->second);
}

void PictureCache::add(const std::string& digest, const HitCells& cells) {
    const std::size_t cost = costOf(digest, cells);
    const std::scoped_lock lock(_mutex);
    if (_bytes + cost > MOST_BYTES) _pictures.clear(), _bytes = 0;
    if (_pictures.try_emplace(digest, cells).second) _bytes += cost;
}

std::shared_ptr<const Image> Image::fromSource(Source source, const Rect& area) {
    return std::make_shared<EncodedImage>(std::move(source), area);
}

std::shared_ptr<const Image> Image::fromEncoded(std::string bytes, const Rect& area) {
    codec::readHeader(bytes);
    return fromSource([bytes = std::move(bytes)] { return bytes; }, area);
}

std::shared_ptr<const Image> Image::fromFile(std::string bytes) {
    const codec::Header header = codec::readHeader(bytes);
    const Rect area{0, 0, header.width / header.density, header.height / header.density};
    PictureCache* cache = Lent<PictureCache>::find();
    const std::string digest = cache ? digestOf(bytes) : std::string();
    // A file that is cut short or damaged must not reach the cache.
    std::optional<HitCells> cells = cache ? cache->find(digest) : std::nullopt;
    if (!cells) {
        cells = hitCellsOf(codec::decode(bytes, cellsIn(area.width), cellsIn(area.height)), area);
        if (cache) cache->add(digest, *cells);
    }
    return std::make_shared<EncodedImage>([bytes = std::move(bytes)] { return bytes; }, area, std::move(*cells));
}

} // namespace vevizir::inline engine
