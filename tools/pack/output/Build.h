#pragma once

#include "bake/Bakery.h"

namespace vevizir::pack {

// Turns the art folder into the packages and pictures under `share`. A mistake spoils only its own package: the rest
// are written, and all mistakes are then thrown together.
void buildArt(const fs::path& artFolder, const fs::path& share, const Bakery& bakery);

} // namespace vevizir::pack
