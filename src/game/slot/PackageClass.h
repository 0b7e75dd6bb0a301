#pragma once

#include "engine/display/ClassDomain.h"

#include <string>

namespace vevizir::slot {

// The full name of a class of a destination's package (docs/destinations.md).
inline std::string packageClassName(std::string_view name) {
    return std::string("com.vantorel.game.").append(name);
}

// Fails when the package lacks it.
inline ClipClass packageClip(const ClassDomain& domain, std::string_view name) {
    return domain.clip(packageClassName(name));
}

} // namespace vevizir::slot
