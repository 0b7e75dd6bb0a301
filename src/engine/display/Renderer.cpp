#include "engine/display/Renderer.h"

#include "engine/display/Stage.h"
#include "engine/display/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vevizir::inline engine {
namespace {

// Anything larger, in output pixels, is a fault in a package or a tween and is left out.
constexpr double MAX_EXTENT = 16384;

// A draw item in output pixels. Two frames with equal quads look the same.
struct Quad {
    bool operator==(const Quad& other) const {
        return texture.handle == other.texture.handle && place == other.place && degrees == other.degrees &&
               flipped == other.flipped && colour == other.colour && blend == other.blend && clip == other.clip;
    }

    Rect footprint() const {
        if (degrees == 0) return place.intersected(clip);
        const Rect centred{-place.width / 2, -place.height / 2, place.width, place.height};
        return Matrix::placement(place.centre(), 1, 1, degrees).map(centred).grown(2).intersected(clip);
    }

    Texture texture; // without a handle, a filled rectangle
    Rect place;      // before it is turned about its centre
    double degrees = 0;
    bool flipped = false; // upside down, before it is turned
    Colour colour;
    Blend blend = Blend::normal;
    Rect clip;
};

Rect snapped(const Rect& rect) {
    const double left = std::round(rect.x);
    const double top = std::round(rect.y);
    return {left, top, std::round(rect.right()) - left, std::round(rect.bottom()) - top};
}

SDL_Rect toSdl(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

// What must be drawn again to turn one frame into the other.
Rect difference(const std::vector<Quad>& before, const std::vector<Quad>& after) {
    auto [old, fresh] = std::ranges::mismatch(before, after);
    auto oldEnd = before.end();
    auto freshEnd = after.end();
    while (old != oldEnd && fresh != freshEnd && oldEnd[-1] == freshEnd[-1]) --oldEnd, --freshEnd;

    Rect changed;
    for (; old != oldEnd && fresh != freshEnd; ++old, ++fresh) {
        if (*old != *fresh) changed = changed.united(old->footprint()).united(fresh->footprint());
    }
    for (; old != oldEnd; ++old) changed = changed.united(old->footprint());
    for (; fresh != freshEnd; ++fresh) changed = changed.united(fresh->footprint());
    return changed.empty() ? changed : snapped(changed.grown(1));
}

} // namespace

struct Renderer::State {
    State(SDL_Surface* memory, SDL_Renderer* made)
        : surface(memory, SDL_FreeSurface), renderer(made, SDL_DestroyRenderer),
          textures(require(made, fmt::format("a renderer ({})", SDL_GetError()))) {
        SDL_RendererInfo info;
        keepsFrame = SDL_GetRendererInfo(made, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }

    Rect output() const {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        return {0, 0, static_cast<double>(width), static_cast<double>(height)};
    }

    std::optional<Quad> resolve(const DrawItem& item, const Matrix& toOutput) {
        const Matrix matrix = toOutput * item.matrix;
        const double width = std::hypot(matrix.a, matrix.b) * item.area.width;
        const double height = std::hypot(matrix.c, matrix.d) * item.area.height;
        if (!(width >= 0.5 && height >= 0.5 && width < MAX_EXTENT && height < MAX_EXTENT)) return std::nullopt;

        Quad quad;
        const Point centre = matrix.map(item.area.centre());
        // On whole pixels, where a picture is sharpest. The nudge settles ties the same way in every frame.
        quad.place = {std::round(centre.x - width / 2 + 1e-6), std::round(centre.y - height / 2 + 1e-6),
                      std::round(width), std::round(height)};
        quad.degrees = std::atan2(matrix.b, matrix.a) * 180 / std::numbers::pi;
        quad.flipped = matrix.a * matrix.d < matrix.b * matrix.c;
        quad.colour = item.colour;
        quad.colour.alpha = static_cast<std::uint8_t>(std::lround(item.colour.alpha * item.alpha));
        quad.blend = item.blend;
        quad.clip = item.clip ? snapped(toOutput.map(*item.clip)) : size;
        if (quad.colour.alpha == 0 || quad.footprint().empty()) return std::nullopt;
        if (item.image) quad.texture = textures.get(item.image, width, height, toOutput.a);
        return quad;
    }

    void paint(const Rect& region) const {
        const auto hidesRegion = [&](const Quad& quad) {
            return quad.texture.opaque && quad.colour.alpha == 255 && quad.blend == Blend::normal &&
                   quad.degrees == 0 && quad.footprint().intersected(region) == region;
        };
        const auto cover = std::find_if(quads.rbegin(), quads.rend(), hidesRegion);
        if (cover == quads.rend()) draw({.place = region, .clip = region}, region);
        std::for_each(cover == quads.rend() ? quads.begin() : std::prev(cover.base()), quads.end(),
                      [&](const Quad& quad) { draw(quad, region); });
    }

    void draw(const Quad& quad, const Rect& region) const {
        if (quad.footprint().intersected(region).empty()) return;
        const SDL_Rect clip = toSdl(quad.clip.intersected(region));
        const SDL_Rect place = toSdl(quad.place);
        SDL_RenderSetClipRect(renderer.get(), &clip);

        SDL_Texture* texture = quad.texture.handle.get();
        const bool solid = quad.colour.alpha == 255 && (!texture || (quad.texture.opaque && quad.degrees == 0));
        const SDL_BlendMode mode = quad.blend == Blend::add ? SDL_BLENDMODE_ADD
                                   : solid                  ? SDL_BLENDMODE_NONE
                                                            : SDL_BLENDMODE_BLEND;
        if (!texture) {
            SDL_SetRenderDrawBlendMode(renderer.get(), mode);
            SDL_SetRenderDrawColor(renderer.get(), quad.colour.red, quad.colour.green, quad.colour.blue,
                                   quad.colour.alpha);
            SDL_RenderFillRect(renderer.get(), &place);
            return;
        }
        SDL_SetTextureBlendMode(texture, mode);
        SDL_SetTextureAlphaMod(texture, quad.colour.alpha);
        SDL_RenderCopyEx(renderer.get(), texture, nullptr, &place, quad.degrees, nullptr,
                         quad.flipped ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }

    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
    TextureCache textures;
    std::vector<Quad> quads;
    Rect size;
    bool lost = true;
    // In software the last frame is still there, so only what changed is drawn again.
    bool keepsFrame = false;
};

Renderer::Renderer(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    _state = std::make_unique<State>(surface, SDL_CreateSoftwareRenderer(surface));
}

Renderer::Renderer(SDL_Window& window)
    : _state(std::make_unique<State>(nullptr, SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC))) {}

Renderer::~Renderer() = default;

bool Renderer::present(const DrawList& list) {
    State& state = *_state;
    if (const Rect size = state.output(); std::exchange(state.size, size) != size) {
        state.textures.clear();
        state.lost = true;
    }

    const Matrix toOutput = stageToOutput();
    std::vector<Quad> quads;
    quads.reserve(list.size());
    for (const DrawItem& item : list) {
        if (std::optional<Quad> quad = state.resolve(item, toOutput)) quads.push_back(std::move(*quad));
    }
    state.textures.endFrame(toOutput.a);

    const Rect changed = std::exchange(state.lost, false) ? state.size : difference(state.quads, quads);
    state.quads = std::move(quads);
    if (changed.empty()) return false;
    state.paint(state.keepsFrame ? changed.intersected(state.size) : state.size);
    SDL_RenderPresent(state.renderer.get());
    return true;
}

void Renderer::invalidate() {
    _state->lost = true;
}

Pixels Renderer::pixels() const {
    const SDL_Surface& surface = require(_state->surface, "a frame in memory");
    const auto* first = static_cast<const std::uint32_t*>(surface.pixels);
    Pixels pixels{surface.w, surface.h, {first, first + surface.w * surface.h}};
    for (std::uint32_t& pixel : pixels.data) pixel |= 0xFF000000;
    return pixels;
}

Matrix Renderer::stageToOutput() const {
    const Rect size = _state->output();
    const double scale = std::min(size.width / Stage::WIDTH, size.height / Stage::HEIGHT);
    return Matrix::placement({std::round((size.width - Stage::WIDTH * scale) / 2), 0}, scale, scale, 0);
}

} // namespace vevizir::inline engine
