/*
 * Draws quads with SDL's accelerated renderer. A frame is a call of output(), a draw() for each
 * quad and a show(), which waits for the display. Nothing can be relied on to remain of the last
 * frame, so each one is drawn in full, and draw() ignores the region it is given.
 */
#include "engine/core/Failure.h"
#include "engine/display/render/Painter.h"
#include "engine/display/render/SdlRect.h"

namespace vevizir::inline engine {
namespace {

struct GpuTexture final : Texture {
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> handle{nullptr, SDL_DestroyTexture};
};

class GpuPainter final : public Painter {
public:
    // Takes over the renderer and destroys it at the end.
    explicit GpuPainter(SDL_Renderer& renderer) : _renderer(&renderer, SDL_DestroyRenderer) {}

    Rect output() override {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
        return {0, 0, static_cast<double>(width), static_cast<double>(height)};
    }

    // SDL leaves the contents of the back buffer undefined once it has been presented.
    bool keepsFrame() const override { return false; }

    std::shared_ptr<Texture> upload(Pixels pixels) override {
        auto texture = std::make_shared<GpuTexture>();
        texture->handle.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                pixels.width, pixels.height));
        if (!texture->handle) fail("a texture cannot be made: {}", SDL_GetError());
        // The last argument is the length of a row in bytes, at four to a pixel.
        SDL_UpdateTexture(texture->handle.get(), nullptr, pixels.data.data(), pixels.width * 4);
        SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
        return texture;
    }

    void draw(const Quad& quad, const Rect&) override {
        SDL_Renderer* renderer = _renderer.get();
        // The quad's own clip seldom changes, which lets SDL batch the calls.
        const SDL_Rect clip = toSdl(quad.clip);
        const SDL_Rect place = toSdl(quad.place);
        const SDL_BlendMode mode = quad.blend == Blend::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_RenderSetClipRect(renderer, &clip);
        if (!quad.texture) {
            SDL_SetRenderDrawBlendMode(renderer, mode);
            SDL_SetRenderDrawColor(renderer, quad.colour.red, quad.colour.green, quad.colour.blue, quad.colour.alpha);
            SDL_RenderFillRect(renderer, &place);
            return;
        }
        SDL_Texture* texture = static_cast<const GpuTexture&>(*quad.texture).handle.get();
        // Blend mode and alpha are kept in the texture, and quads may share one, so both are set
        // for each draw.
        SDL_SetTextureBlendMode(texture, mode);
        SDL_SetTextureAlphaMod(texture, quad.colour.alpha);
        // The null centre turns the quad about the middle of its place.
        SDL_RenderCopyEx(renderer, texture, nullptr, &place, quad.degrees, nullptr,
                         quad.flipped ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }

    void show(const Rect&) override { SDL_RenderPresent(_renderer.get()); }

    Pixels read() const override { fail("a frame that the GPU has shown cannot be read"); }

private:
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
};

} // namespace

std::unique_ptr<Painter> makeGpuPainter(SDL_Window& window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return nullptr;
    // Made before the driver is checked, so that the painter destroys the renderer when null is
    // returned. The window is then free for another painter.
    auto painter = std::make_unique<GpuPainter>(*renderer);

    // SDL_RENDER_DRIVER=software is granted whatever was asked for.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info.flags & SDL_RENDERER_SOFTWARE ? nullptr : std::move(painter);
}

} // namespace vevizir::inline engine
