/*
 * Paints quads into a frame in memory. draw() picks one of three ways: fill() for a plain
 * rectangle, copy() for a texture at its own size, and sample() for one that is scaled, turned or
 * flipped. What has to be blended here goes through blendRun, four pixels at a time. The frame
 * stays between calls, so a caller may redraw only what changed. WindowPainter adds the way to the
 * screen: output() fits the frame to the window, and show() copies the changed part over.
 */
#include "engine/core/Failure.h"
#include "engine/display/render/Lanes.h"
#include "engine/display/render/Painter.h"
#include "engine/display/render/SdlRect.h"

#include <algorithm>
#include <cmath>
#include <utility>

// SDL blits a plain picture quickly, but is several times too slow at one that is faded, scaled or turned, which is all
// that a win pop-up consists of. Those are painted here.
namespace vevizir::inline engine {
namespace {

using namespace lanes;
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Texture coordinates are fixed-point numbers with this many bits after the point.
constexpr int FRACTION_BITS = 16;
// 1.5 is held as 98304.
constexpr double ONE = 1 << FRACTION_BITS;

struct SoftwareTexture final : Texture {
    // With a spare row, so that a sample at the last pixel may read its neighbours.
    std::vector<std::uint32_t> data;
    // Borrows the pixels of `data`, which must not be reallocated afterwards. Declared after it,
    // so that it is freed first.
    Surface surface{nullptr, SDL_FreeSurface};
};

// Lays `count` pixels over `target`; `next` gives them four at a time.
void blendRun(std::uint32_t* target, int count, const Quad& quad, auto next) {
    // From 1 to 256, so that an alpha of 255 takes nothing away in the multiplication below.
    const std::uint16_t opacity = quad.colour.alpha + 1;
    const bool adds = quad.blend == Blend::add;
    const auto blend = [&](std::uint32_t* at) {
        const Quartet source = next();
        if (allClear(source)) return;
        // The product fits 16 bits: 255 * 256 is 65280, which gives 255 and, with the next line,
        // 256. A source alpha of 255 at a quad alpha of 128 gives 128 and then 129.
        Channels weight = spread(source >> 24) * opacity >> 8;
        weight += weight >> 7; // 255 is all of it
        store(at, adds ? brighten(load(at), source, weight) : mix(load(at), source, weight));
    };

    for (; count >= COUNT; count -= COUNT, target += COUNT) blend(target);
    if (count <= 0) return;
    // The last one to three pixels are blended in a copy, so nothing past the run is written.
    // `next` still reads four, so its source needs room beyond the end.
    std::uint32_t rest[COUNT]{};
    std::copy_n(target, count, rest);
    blend(rest);
    std::copy_n(rest, count, target);
}

// Walks through a texture along a straight line, mixing the four pixels round each point.
class Sampler {
public:
    Sampler(const SoftwareTexture& texture, Point start, Point step, int skipped)
        : _data(texture.data.data()), _width(texture.width), _u(start.x, step.x, skipped, texture.width),
          _v(start.y, step.y, skipped, texture.height) {}

    Quartet operator()() {
        const Integers u = _u.next();
        const Integers v = _v.next();
        const Integers offsets = (v >> FRACTION_BITS) * _width + (u >> FRACTION_BITS);
        const auto [topLeft, topRight] = pairsAt(_data, offsets);
        // At the last row or column these are pixels of the spare row or of the next one. The
        // coordinate stops exactly on the last centre there, so their weight is 0.
        const auto [bottomLeft, bottomRight] = pairsAt(_data + _width, offsets);
        if (allClear(topLeft | topRight | bottomLeft | bottomRight)) return Quartet{};

        const Channels across = fraction(u);
        return mix(mix(topLeft, topRight, across), mix(bottomLeft, bottomRight, across), fraction(v));
    }

private:
    // One coordinate of the next four points, kept between the centres of the outermost pixels.
    struct Axis {
        Axis(double start, double step, std::uint32_t skipped, int length)
            : limit(Integers{} + ((length - 1) << FRACTION_BITS)) {
            const auto fixed = [](double value) { return static_cast<std::uint32_t>(std::llround(value * ONE)); };
            // A pixel's centre lies at one half, so 0.5 becomes 0, the first pixel. Unsigned
            // numbers wrap round, which keeps negative steps right. A start of 10.5, a step of 0.5
            // and 2 skipped give 11, 11.5, 12 and 12.5.
            position = fixed(start - 0.5) + (Quartet{0, 1, 2, 3} + skipped) * fixed(step);
            stride = COUNT * fixed(step);
        }

        Integers next() {
            Integers now = reinterpret_cast<Integers>(position);
            position += stride;
            // The shift fills a negative number with ones, so the mask turns it into 0 and leaves
            // the others alone.
            now &= ~(now >> 31);
            return now > limit ? limit : now;
        }

        Integers limit;
        Quartet position;
        std::uint32_t stride;
    };

    static Channels fraction(Integers coordinate) {
        // The upper 8 bits after the point serve as the weight: 1.75 gives 192 of 256.
        return spread(reinterpret_cast<Quartet>(coordinate) >> (FRACTION_BITS - 8) & 0xFF);
    }

    // The pixels at these offsets, and their right-hand neighbours.
    static std::pair<Quartet, Quartet> pairsAt(const std::uint32_t* data, Integers offsets) {
        using Pairs = std::uint64_t __attribute__((vector_size(16)));
        const auto pair = [&](int lane) {
            std::uint64_t both;
            // One read fetches a pixel and its right-hand neighbour, the pixel in the lower half.
            // The shuffles below then part the even places from the odd ones.
            std::memcpy(&both, data + offsets[lane], sizeof both);
            return both;
        };
        const auto first = reinterpret_cast<Quartet>(Pairs{pair(0), pair(1)});
        const auto second = reinterpret_cast<Quartet>(Pairs{pair(2), pair(3)});
        return {__builtin_shufflevector(first, second, 0, 2, 4, 6), __builtin_shufflevector(first, second, 1, 3, 5, 7)};
    }

    const std::uint32_t* _data;
    int _width;
    Axis _u;
    Axis _v;
};

// Narrows [first, end) to the steps at which `start + step * i` lies between 0 and `length`.
void keepInside(double start, double step, double length, double& first, double& end) {
    // The coordinate hardly moves along the row, so either all the steps are inside or none is,
    // and the divisions below are avoided.
    if (std::abs(step) < 1e-9) {
        if (start < 0 || start > length) end = first;
        return;
    }
    const double atZero = -start / step;
    const double atLength = (length - start) / step;
    // A negative step reaches `length` before 0, hence the min and max. With a start of -3, a step
    // of 0.5 and a length of 10, the steps from 6 to 26 remain, so `end` is 27.
    first = std::max(first, std::ceil(std::min(atZero, atLength)));
    end = std::min(end, std::floor(std::max(atZero, atLength)) + 1);
}

class SoftwarePainter : public Painter {
public:
    SoftwarePainter(int width, int height) { resize(width, height); }

    Rect output() override { return {0, 0, static_cast<double>(_frame->w), static_cast<double>(_frame->h)}; }
    bool keepsFrame() const override { return true; }

    std::shared_ptr<Texture> upload(Pixels pixels) override {
        auto texture = std::make_shared<SoftwareTexture>();
        // Room for a row and four pixels more, which the resize below fills with zeros. Both the
        // sampler and the four-pixel loads in copy() read past the last pixel.
        texture->data.reserve(pixels.data.size() + pixels.width + COUNT);
        texture->data.assign(pixels.data.begin(), pixels.data.end());
        texture->data.resize(texture->data.capacity());
        texture->surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(texture->data.data(), pixels.width, pixels.height, 32,
                                                                  pixels.width * 4, SDL_PIXELFORMAT_ARGB8888));
        if (!texture->surface) fail("a texture cannot be made: {}", SDL_GetError());
        return texture;
    }

    // Nothing here checks the frame's bounds, so the clip must lie within it. The texture must
    // come from this painter's upload() and have its width and height filled in, which upload()
    // does not do.
    void draw(const Quad& quad, const Rect& clip) override {
        const SDL_Rect area = toSdl(clip);
        const auto* texture = static_cast<const SoftwareTexture*>(quad.texture.get());
        if (!texture) return fill(quad, area);
        const bool untouched = quad.degrees == 0 && !quad.flipped && quad.place.width == texture->width &&
                               quad.place.height == texture->height;
        if (untouched) copy(*texture, quad, area);
        else sample(*texture, quad, area);
    }

    void show(const Rect&) override {}

    Pixels read() const override {
        Pixels pixels{_frame->w, _frame->h, {at(0, 0), at(0, _frame->h)}};
        // The frame's format has no alpha and leaves the top byte unused, so it is set to opaque
        // here.
        for (std::uint32_t& pixel : pixels.data) pixel |= 0xFF000000;
        return pixels;
    }

protected:
    // The old frame and all that was drawn in it are dropped.
    void resize(int width, int height) {
        _frame.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
        if (!_frame) fail("a frame cannot be made: {}", SDL_GetError());
    }

    Surface _frame{nullptr, SDL_FreeSurface};

private:
    // Counts a row as exactly `w` pixels, which holds because rows of 32-bit pixels need no
    // padding.
    std::uint32_t* at(int x, int y) const { return static_cast<std::uint32_t*>(_frame->pixels) + y * _frame->w + x; }

    void fill(const Quad& quad, const SDL_Rect& area) const {
        // Opaque, because blendRun applies the quad's own alpha.
        const Quartet colour =
            Quartet{} + (0xFF000000 | quad.colour.red << 16 | quad.colour.green << 8 | quad.colour.blue);
        for (int y = area.y; y < area.y + area.h; ++y) blendRun(at(area.x, y), area.w, quad, [&] { return colour; });
    }

    // Takes `area` by value because SDL writes the clipped rectangle back into it. SDL blends a
    // texture with clear parts at full opacity, a solid quad is copied row by row, and a faded or
    // added one goes through blendRun.
    void copy(const SoftwareTexture& texture, const Quad& quad, SDL_Rect area) const {
        const SDL_Rect place = toSdl(quad.place);
        const SDL_Rect source{area.x - place.x, area.y - place.y, area.w, area.h};
        if (quad.colour.alpha == 255 && quad.blend == Blend::normal && !texture.opaque) {
            SDL_BlitSurface(texture.surface.get(), &source, _frame.get(), &area);
            return;
        }
        for (int row = 0; row < area.h; ++row) {
            const std::uint32_t* from = texture.data.data() + (source.y + row) * texture.width + source.x;
            std::uint32_t* to = at(area.x, area.y + row);
            if (quad.solid()) std::copy_n(from, area.w, to);
            else blendRun(to, area.w, quad, [&] { return load(std::exchange(from, from + COUNT)); });
        }
    }

    void sample(const SoftwareTexture& texture, const Quad& quad, const SDL_Rect& area) const {
        const double scaleY = (quad.flipped ? -1 : 1) * quad.place.height / texture.height;
        // Moves the texture's middle to the origin, about which the placement scales and turns.
        // The inverse of both leads from a pixel of the frame to a point of the texture.
        const Matrix centred{1, 0, 0, 1, -texture.width / 2.0, -texture.height / 2.0};
        const Matrix toTexture =
            (Matrix::placement(quad.place.centre(), quad.place.width / texture.width, scaleY, quad.degrees) * centred)
                .inverted();

        // Each row starts where the whole quad's would, so a pixel comes out the same whichever region is being drawn.
        const SDL_Rect whole = toSdl(quad.footprint());
        for (int y = area.y; y < area.y + area.h; ++y) {
            const Point start = toTexture.map(Point{whole.x + 0.5, y + 0.5});
            // Steps count from the left edge of the whole quad. If that is at 100 and the area
            // starts at 130, the first step is 30, and the sampler skips as many.
            double first = area.x - whole.x;
            double end = first + area.w;
            keepInside(start.x, toTexture.a, texture.width, first, end);
            keepInside(start.y, toTexture.b, texture.height, first, end);
            if (first >= end) continue;
            blendRun(at(whole.x + static_cast<int>(first), y), static_cast<int>(end - first), quad,
                     Sampler(texture, start, {toTexture.a, toTexture.b}, static_cast<int>(first)));
        }
    }
};

class WindowPainter final : public SoftwarePainter {
public:
    // The frame of one pixel is a placeholder until output() finds the window's size, so output()
    // has to come before the first draw.
    explicit WindowPainter(SDL_Window& window) : SoftwarePainter(1, 1), _window(window) {}

    Rect output() override {
        const SDL_Surface& screen = surface();
        if (screen.w != _frame->w || screen.h != _frame->h) resize(screen.w, screen.h);
        return SoftwarePainter::output();
    }

    void show(const Rect& changed) override {
        SDL_Rect area = toSdl(changed);
        SDL_BlitSurface(_frame.get(), &area, &surface(), &area);
        SDL_UpdateWindowSurfaceRects(&_window, &area, 1);
    }

private:
    // Asked for anew each time, because SDL invalidates the surface when the window is resized.
    SDL_Surface& surface() const { return require(SDL_GetWindowSurface(&_window), "the window's surface"); }

    // Only referred to, so the window must outlive the painter.
    SDL_Window& _window;
};

} // namespace

std::unique_ptr<Painter> makeSoftwarePainter(SDL_Window& window) {
    return std::make_unique<WindowPainter>(window);
}

std::unique_ptr<Painter> makeSoftwarePainter(int width, int height) {
    return std::make_unique<SoftwarePainter>(width, height);
}

} // namespace vevizir::inline engine
