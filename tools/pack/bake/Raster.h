#pragma once

#include "clip/Clip.h"

#include <memory>

namespace vevizir::pack {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface newSurface(int width, int height);
Canvas canvasOn(const Surface& surface);

// A layer's drawn pixels, and where the first of them lies, in pixels from the origin of the layer's part.
struct Raster {
    Surface surface;
    int left, top;
};

// Nothing when the layer draws nothing.
std::optional<Raster> rasterise(const Layer& layer);

// All of the layer's limit, drawn or not.
Surface rasteriseUncropped(const Layer& layer);

} // namespace vevizir::pack
