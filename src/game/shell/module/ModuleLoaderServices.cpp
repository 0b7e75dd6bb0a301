/*
 * Makes a feature's view on request and sends it over the context bus inside that feature's loaded
 * event. Four of the loaders differ only in the view's type and the event, and leave the rest to
 * announce. The shopping loader needs more: it fixes the kind of shop before the module goes out,
 * then provides the booster inventory or asks for it.
 */
#include "game/shell/module/ModuleLoaderServices.h"

#include "game/event/ShoppingEvent.h"
#include "game/lobby/selector/DestinationSelector.h"
#include "game/shop/ShoppingModule.h"
#include "game/slot/Slot.h"
#include "game/social/recentwinners/RecentWinner.h"
#include "game/social/strip/FriendsLeaderboard.h"

namespace vevizir::shell {

void DestinationsModuleLoaderService::loadModule() {
    announce<lobby::DestinationSelector>(ClientEvent::DESTINATIONS_MODULE_LOADED);
}

void SlotModuleLoaderService::loadModule() {
    announce<slot::Slot>(ClientEvent::SLOT_MODULE_LOADED);
}

void FriendsLeaderboardModuleLoaderService::loadModule() {
    announce<social::FriendsLeaderboard>(ClientEvent::FRIENDS_LEADERBOARD_MODULE_LOADED);
}

void RecentWinnerModuleLoaderService::loadModule() {
    announce<social::RecentWinner>(ClientEvent::RECENT_WINNER_MODULE_LOADED);
}

void ShoppingModuleLoaderService::loadModule(ShoppingType shoppingType) {
    const auto module = std::make_shared<shop::ShoppingModule>();
    // The kind must be set before the module is sent out, because the module picks its state by it
    // and requires that state when its creation completes.
    module->setShoppingType(shoppingType);
    contextBus.send(ClientEvent::SHOPPING_MODULE_LOADED, {key::module = module});
    supplyGameInventory();
}

void ShoppingModuleLoaderService::supplyGameInventory() const {
    const std::optional<ItemList>& inventory = shopping->gameInventory;
    // An inventory that was never loaded and one that is empty count alike: both lead to a request
    // for the GAME items, whatever kind of shop was just made.
    if (inventory && !inventory->empty()) {
        contextBus.send(ShoppingEvent::GAMESHOP_INVENTORY_DATA_RECEIVED, {key::inventory = *inventory});
    } else {
        contextBus.send(ShoppingEvent::REQUEST_SHOPPING_INVENTORY_DATA, {key::shoppingType = ShoppingType::GAME});
    }
}

} // namespace vevizir::shell
