/*
 * Works out which pixels a quad may touch and whether it hides what lies beneath.
 */
#include "engine/display/render/Painter.h"

#include <cmath>

namespace vevizir::inline engine {

Rect Quad::footprint() const {
    if (degrees == 0) return place.intersected(clip);
    const Rect centred{-place.width / 2, -place.height / 2, place.width, place.height};
    const Rect turned = Matrix::placement(place.centre(), 1, 1, degrees).map(centred);
    // Rounding x down can shift the box by almost a pixel, which the extra one makes up for.
    return Rect{std::floor(turned.x), std::floor(turned.y), std::ceil(turned.width) + 1, std::ceil(turned.height) + 1}
        .intersected(clip);
}

bool Quad::solid() const {
    return (!texture || texture->opaque) && colour.alpha == 255 && blend == Blend::normal && degrees == 0;
}

} // namespace vevizir::inline engine
