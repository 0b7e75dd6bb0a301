#pragma once

#include "engine/display/DrawList.h"
#include "engine/display/render/TextureCache.h"

namespace vevizir::inline engine {

// Puts draw lists on a window or into memory. The stage is scaled to show whole, centred against the top edge.
class Renderer {
public:
    // In memory, in software, that many pixels large.
    Renderer(int width, int height) : Renderer(makeSoftwarePainter(width, height)) {}
    // With the GPU where there is one.
    explicit Renderer(SDL_Window& window);

    // Draws only when the frame differs from the last one, and says whether it did.
    bool present(const DrawList& list);
    // The next frame is drawn whatever it holds: the window's content was lost.
    void invalidate() { _lost = true; }

    // The last frame of a renderer in memory.
    Pixels pixels() const { return _painter->read(); }
    // From stage coordinates to the output's pixels.
    Matrix stageToOutput() const;

private:
    explicit Renderer(std::unique_ptr<Painter> painter) : _painter(std::move(painter)), _size(_painter->output()) {}

    std::optional<Quad> resolve(const DrawItem& item, const Matrix& toOutput);
    void paint(const Rect& region);

    std::unique_ptr<Painter> _painter;
    TextureCache _textures{*_painter};
    std::vector<Quad> _quads; // of the last frame
    Rect _size;
    bool _lost = true;
};

} // namespace vevizir::inline engine
