#include "engine/display/Image.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/display/render/Codec.h"

#include <algorithm>
#include <mutex>
#include <unordered_set>

namespace vevizir::inline engine {
namespace {

// Taps are told from misses in cells of this many stage pixels, by whether a cell is a quarter opaque.
constexpr double HIT_CELL = 4;
constexpr unsigned HIT_ALPHA = 64;

class EncodedImage final : public Image {
public:
    EncodedImage(Source source, const Rect& area) : Image(area), _source(std::move(source)) {}

    Pixels rasterize(int width, int height) const override {
        Pixels pixels = resample(decodeOrBlank(width, height), width, height);
        if (_hitCells.empty() && width >= columns() && height >= rows()) learnHitCells(pixels);
        return pixels;
    }

    bool covers(Point point) const override {
        if (!area().contains(point)) return false;
        if (_hitCells.empty()) learnHitCells(decodeOrBlank(columns(), rows()));
        const auto column = static_cast<int>((point.x - area().x) / area().width * columns());
        const auto row = static_cast<int>((point.y - area().y) / area().height * rows());
        return _hitCells[std::min(row, rows() - 1) * columns() + std::min(column, columns() - 1)];
    }

private:
    static int cellsIn(double length) { return static_cast<int>(std::clamp(length / HIT_CELL, 1.0, 512.0)); }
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

    void learnHitCells(const Pixels& pixels) const {
        for (int row = 0; row < rows(); ++row) {
            const int y = (2 * row + 1) * pixels.height / (2 * rows());
            for (int column = 0; column < columns(); ++column) {
                const int x = (2 * column + 1) * pixels.width / (2 * columns());
                _hitCells.push_back(pixels.data[y * pixels.width + x] >> 24 >= HIT_ALPHA);
            }
        }
    }

    Source _source;
    mutable std::vector<bool> _hitCells;
};

// The pictures that have decoded in full, byte for byte: a game shows the same portraits and sale pictures again and
// again, and each need be decoded in full only once. Kept whole rather than by a digest, so that no other bytes can
// pass for them; guarded, as the cost is small beside a decode.
class DecodedPictures {
public:
    bool contain(const std::string& bytes) {
        const std::scoped_lock lock(_mutex);
        return _pictures.contains(bytes);
    }

    void add(const std::string& bytes) {
        const std::scoped_lock lock(_mutex);
        if (_bytes + bytes.size() > MOST_BYTES) _pictures.clear(), _bytes = 0;
        if (_pictures.insert(bytes).second) _bytes += bytes.size();
    }

private:
    static constexpr std::size_t MOST_BYTES = 32 << 20;

    std::mutex _mutex;
    std::unordered_set<std::string> _pictures;
    std::size_t _bytes = 0;
};

DecodedPictures decodedPictures;

} // namespace

std::shared_ptr<const Image> Image::fromSource(Source source, const Rect& area) {
    return std::make_shared<EncodedImage>(std::move(source), area);
}

std::shared_ptr<const Image> Image::fromEncoded(std::string bytes, const Rect& area) {
    codec::readHeader(bytes);
    return fromSource([bytes = std::move(bytes)] { return bytes; }, area);
}

std::shared_ptr<const Image> Image::fromFile(std::string bytes) {
    const codec::Header header = codec::readHeader(bytes);
    // A file that is cut short or damaged must not reach the cache.
    if (!decodedPictures.contain(bytes)) {
        codec::decode(bytes, 1, 1);
        decodedPictures.add(bytes);
    }
    return fromEncoded(std::move(bytes), {0, 0, header.width / header.density, header.height / header.density});
}

} // namespace vevizir::inline engine
