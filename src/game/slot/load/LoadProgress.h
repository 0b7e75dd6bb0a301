#pragma once

#include "game/event/ClientEvent.h"

namespace vevizir::slot {

// The steps that the destination's loading bar shows. The first, making the view, is the shell's.
enum class LoadStep : unsigned { slotData = 2, package = 3, reelData = 4 };

inline Event loadProgress(LoadStep step, double bytesLoaded = 0, double bytesTotal = 0) {
    return {
        ClientEvent::SLOT_MODULE_LOADING,
        {key::itemIndex = static_cast<unsigned>(step), key::bytesLoaded = bytesLoaded, key::bytesTotal = bytesTotal}};
}

} // namespace vevizir::slot
