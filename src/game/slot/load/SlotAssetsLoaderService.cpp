#include "game/slot/load/SlotAssetsLoaderService.h"

#include "engine/core/Log.h"
#include "game/event/SlotEvent.h"
#include "game/slot/load/LoadProgress.h"

namespace vevizir::slot {

void SlotAssetsLoaderService::handleProgress(double bytesLoaded, double bytesTotal) {
    moduleBus.send(loadProgress(LoadStep::package, bytesLoaded, bytesTotal));
}

// The sounds and all layers are built inside this one send, so a class that the package lacks is met here.
void SlotAssetsLoaderService::handleLoadComplete() {
    try {
        contextBus.send(SlotEvent::ASSETS_LOADED, {key::domain = domain()});
    } catch (const std::exception& failure) {
        warn("the destination's package cannot be played: {}", failure.what());
        moduleBus.send(ClientEvent::HTTP_REQUEST_ERROR, {key::error = failure.what()});
        // That ends the visit, as any failed step of its load does.
        slot->silence();
    }
}

} // namespace vevizir::slot
