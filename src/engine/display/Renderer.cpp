/*
 * Turns a draw list into quads in output pixels, compares them with those of the last frame and
 * repaints one rectangle around the differences. The quads are resolved from front to back to skip
 * what is hidden, but kept and painted from back to front. A new output size or lost content makes
 * the whole output count as changed.
 */
#include "engine/display/Renderer.h"

#include "engine/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vevizir::inline engine {
namespace {

// Anything larger, in output pixels, is a fault in a package or a tween and is left out.
constexpr double MAX_EXTENT = 16384;

std::unique_ptr<Painter> bestPainterFor(SDL_Window& window) {
    std::unique_ptr<Painter> painter = makeGpuPainter(window);
    return painter ? std::move(painter) : makeSoftwarePainter(window);
}

// Rounds the edges, not the size, so that neighbours keep sharing an edge: from 0.4 to 1.6 becomes
// 0 to 2, though the width of 1.2 alone would round to 1.
Rect snapped(const Rect& rect) {
    const double left = std::round(rect.x);
    const double top = std::round(rect.y);
    return {left, top, std::round(rect.right()) - left, std::round(rect.bottom()) - top};
}

// What must be drawn again to turn one frame into the other.
Rect difference(const std::vector<Quad>& before, const std::vector<Quad>& after) {
    // Equal quads at both ends are skipped. When A B C becomes A X B C, only X is left to draw,
    // although B and C have shifted.
    auto [old, fresh] = std::ranges::mismatch(before, after);
    auto oldEnd = before.end();
    auto freshEnd = after.end();
    while (old != oldEnd && fresh != freshEnd && oldEnd[-1] == freshEnd[-1]) --oldEnd, --freshEnd;

    Rect changed;
    for (; old != oldEnd && fresh != freshEnd; ++old, ++fresh) {
        // Both places count, because a quad that moves also uncovers what was behind it.
        if (*old != *fresh) changed = changed.united(old->footprint()).united(fresh->footprint());
    }
    for (; old != oldEnd; ++old) changed = changed.united(old->footprint());
    for (; fresh != freshEnd; ++fresh) changed = changed.united(fresh->footprint());
    return changed;
}

} // namespace

Renderer::Renderer(SDL_Window& window) : Renderer(bestPainterFor(window)) {}

bool Renderer::present(const DrawList& list) {
    if (const Rect size = _painter->output(); std::exchange(_size, size) != size) {
        // Textures are fetched for a given size and scale, so they are dropped along with the old
        // output.
        _textures.clear();
        _lost = true;
    }

    const Matrix toOutput = stageToOutput();
    std::vector<Quad> quads;
    quads.reserve(list.size());
    // From the front, so that what a full-screen picture hides is not even decoded.
    const Rect stage = snapped(toOutput.map(Rect{0, 0, Stage::WIDTH, Stage::HEIGHT}));
    for (auto item = list.rbegin(); item != list.rend() && (quads.empty() || !quads.back().hides(stage)); ++item) {
        if (std::optional<Quad> quad = resolve(*item, toOutput)) quads.push_back(std::move(*quad));
    }
    std::ranges::reverse(quads);
    _textures.endFrame(toOutput.a);

    const Rect changed = std::exchange(_lost, false) ? _size : difference(_quads, quads);
    _quads = std::move(quads);
    if (changed.empty()) return false;
    // A painter that does not keep its frame has to be given all of it, however little has
    // changed.
    paint(_painter->keepsFrame() ? changed : _size);
    return true;
}

Matrix Renderer::stageToOutput() const {
    // An output of 1920 by 1200 gives min(2, 1.875) = 1.875. The stage is then 1800 wide and
    // starts at x = 60.
    const double scale = std::min(_size.width / Stage::WIDTH, _size.height / Stage::HEIGHT);
    return Matrix::placement({std::round((_size.width - Stage::WIDTH * scale) / 2), 0}, scale, scale, 0);
}

std::optional<Quad> Renderer::resolve(const DrawItem& item, const Matrix& toOutput) {
    const Matrix matrix = toOutput * item.matrix;
    // The lengths of the matrix's columns give the size before rotation; the angle travels
    // separately in the quad.
    const double width = std::hypot(matrix.a, matrix.b) * item.area.width;
    const double height = std::hypot(matrix.c, matrix.d) * item.area.height;
    // Written as a negation so that a NaN size, which fails every comparison, is left out too.
    if (!(width >= 0.5 && height >= 0.5 && width < MAX_EXTENT && height < MAX_EXTENT)) return std::nullopt;

    Quad quad;
    const Point centre = matrix.map(item.area.centre());
    // On whole pixels, where a picture is sharpest. The nudge settles ties the same way in every frame.
    quad.place = {std::round(centre.x - width / 2 + 1e-6), std::round(centre.y - height / 2 + 1e-6), std::round(width),
                  std::round(height)};
    if (item.image) {
        quad.degrees = std::atan2(matrix.b, matrix.a) * 180 / std::numbers::pi;
        if (std::abs(quad.degrees) < 1e-6) quad.degrees = 0; // whole turns leave a trace
        // A negative determinant means mirrored. With a = -1 and d = 1 the angle comes out as 180
        // degrees and the quad as flipped.
        quad.flipped = matrix.a * matrix.d < matrix.b * matrix.c;
    }
    quad.colour = item.colour;
    quad.colour.alpha = static_cast<std::uint8_t>(std::lround(item.colour.alpha * item.alpha));
    quad.blend = item.blend;
    quad.clip = item.clip ? snapped(toOutput.map(*item.clip)).intersected(_size) : _size;
    // Tested before the texture is fetched, so nothing is prepared for an item that cannot be
    // seen.
    if (quad.colour.alpha == 0 || !std::isfinite(centre.x + centre.y) || quad.footprint().empty()) return std::nullopt;
    if (item.image) quad.texture = _textures.get(item.image, width, height, toOutput.a);
    return quad;
}

void Renderer::paint(const Rect& region) {
    // The frontmost quad that hides the whole region. Painting starts there, or on a plain fill
    // when there is none.
    const auto cover =
        std::find_if(_quads.rbegin(), _quads.rend(), [&](const Quad& quad) { return quad.hides(region); });
    if (cover == _quads.rend()) _painter->draw({.place = region, .clip = region}, region);

    // The base of a reverse iterator lies one past its element, hence the step back to the
    // covering quad itself.
    for (auto quad = cover == _quads.rend() ? _quads.begin() : std::prev(cover.base()); quad != _quads.end(); ++quad) {
        const Rect clip = quad->footprint().intersected(region);
        if (!clip.empty()) _painter->draw(*quad, clip);
    }
    _painter->show(region);
}

} // namespace vevizir::inline engine
