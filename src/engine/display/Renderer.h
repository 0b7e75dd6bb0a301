#pragma once

#include "engine/display/DrawList.h"

struct SDL_Window;

namespace vevizir::inline engine {

// Puts draw lists on a window or into memory. The stage is scaled to show whole, centred against the top edge.
class Renderer {
public:
    // In memory, in software, that many pixels large.
    Renderer(int width, int height);
    // With the GPU where there is one.
    explicit Renderer(SDL_Window& window);
    ~Renderer();

    // Draws only when the frame differs from the last one, and says whether it did.
    bool present(const DrawList& list);
    // The next frame is drawn whatever it holds: the window's content was lost.
    void invalidate();

    // The last frame of a renderer in memory.
    Pixels pixels() const;
    // From stage coordinates to the output's pixels.
    Matrix stageToOutput() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace vevizir::inline engine
