#pragma once

#include "engine/display/Image.h"

struct SDL_Window;

namespace vevizir::inline engine {

// An image's pixels at one size, as the painter that made it keeps them.
struct Texture {
    virtual ~Texture() = default;

    int width = 0;
    int height = 0;
    bool opaque = false;
};

// A draw item in the output's pixels. Two frames with equal quads look the same.
struct Quad {
    bool operator==(const Quad&) const = default;

    // The whole pixels that it may touch.
    Rect footprint() const;
    // Whether nothing beneath shows through it.
    bool solid() const;
    bool hides(const Rect& region) const { return solid() && footprint().intersected(region) == region; }

    std::shared_ptr<const Texture> texture; // without one, an upright filled rectangle
    Rect place;                             // before it is turned about its centre
    double degrees = 0;
    bool flipped = false; // upside down, before it is turned
    Colour colour;        // of a texture, only the alpha counts
    Blend blend = Blend::normal;
    Rect clip;
};

// Where frames end up.
class Painter {
public:
    virtual ~Painter() = default;

    // Asked at the start of each frame.
    virtual Rect output() = 0;
    // Whether the last frame is still there, so that only what changed need be drawn.
    virtual bool keepsFrame() const = 0;

    virtual std::shared_ptr<Texture> upload(Pixels pixels) = 0;
    // The clip lies within the quad's footprint.
    virtual void draw(const Quad& quad, const Rect& clip) = 0;
    virtual void show(const Rect& changed) = 0;

    virtual Pixels read() const = 0;
};

// Null on a machine without a GPU.
std::unique_ptr<Painter> makeGpuPainter(SDL_Window& window);
std::unique_ptr<Painter> makeSoftwarePainter(SDL_Window& window);
std::unique_ptr<Painter> makeSoftwarePainter(int width, int height);

} // namespace vevizir::inline engine
