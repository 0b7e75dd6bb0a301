/*
 * Turns the results of the base class's package load into events: completion goes to the context
 * bus, and progress in bytes to the module bus.
 */
#include "game/service/asset/ExternalAssetsLoaderService.h"

#include "game/event/ClientEvent.h"

namespace vevizir::inline service {

void ExternalAssetsLoaderService::handleLoadComplete() {
    contextBus.send(ClientEvent::EXTERNAL_ASSETS_LOADED);
}

void ExternalAssetsLoaderService::handleProgress(double bytesLoaded, double bytesTotal) {
    moduleBus.send(ClientEvent::EXTERNAL_ASSETS_LOADING,
                   {key::bytesLoaded = bytesLoaded, key::bytesTotal = bytesTotal});
}

} // namespace vevizir::inline service
