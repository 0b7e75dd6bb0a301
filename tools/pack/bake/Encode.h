#pragma once

#include "bake/Raster.h"

namespace vevizir::pack {

// Its pHYs chunk says 192 dots an inch, from which the game knows that two pixels make one stage pixel.
std::string encodePng(const Surface& surface);

// JPEG for a large opaque picture, which decodes several times faster that way, and PNG for any other.
std::string encodeLayer(const Surface& surface);

} // namespace vevizir::pack
