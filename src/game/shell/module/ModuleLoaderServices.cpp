#include "game/shell/module/ModuleLoaderServices.h"

#include "game/event/ShoppingEvent.h"
#include "game/lobby/selector/DestinationSelector.h"
#include "game/slot/Slot.h"

namespace vevizir::shell {

void DestinationsModuleLoaderService::loadModule() {
    announce<lobby::DestinationSelector>(ClientEvent::DESTINATIONS_MODULE_LOADED);
}

void SlotModuleLoaderService::loadModule() {
    announce<slot::Slot>(ClientEvent::SLOT_MODULE_LOADED);
}

void FriendsLeaderboardModuleLoaderService::loadModule() {}

void RecentWinnerModuleLoaderService::loadModule() {}

// The shop's view goes to announceShop first.
void ShoppingModuleLoaderService::loadModule(ShoppingType) {
    supplyGameInventory();
}

void ShoppingModuleLoaderService::announceShop(std::shared_ptr<DisplayObject> shop, ShoppingType shoppingType) const {
    contextBus.send(ClientEvent::SHOPPING_MODULE_LOADED,
                    {key::module = std::move(shop), key::shoppingType = shoppingType});
}

void ShoppingModuleLoaderService::supplyGameInventory() const {
    const std::optional<ItemList>& inventory = shopping->gameInventory;
    if (inventory && !inventory->empty()) {
        contextBus.send(ShoppingEvent::GAMESHOP_INVENTORY_DATA_RECEIVED, {key::inventory = *inventory});
    } else {
        contextBus.send(ShoppingEvent::REQUEST_SHOPPING_INVENTORY_DATA, {key::shoppingType = ShoppingType::GAME});
    }
}

} // namespace vevizir::shell
