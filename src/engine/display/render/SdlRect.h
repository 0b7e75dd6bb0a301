#pragma once

#include "engine/display/Geometry.h"

#include <SDL.h>

namespace vevizir::inline engine {

// For a rectangle of whole pixels.
inline SDL_Rect toSdl(const Rect& rect) {
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

} // namespace vevizir::inline engine
