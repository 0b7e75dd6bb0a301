/*
 * Carries out the load events: a command reports the load for tracking, calls its loader and, for
 * some modules, sends the event on which the module's commands are mapped. The shopping and bonus
 * game commands send no such event.
 */
#include "game/shell/module/LoadModuleCommands.h"

#include "game/service/tracking/TrackingService.h"

namespace vevizir::shell {

void LoadModuleCommand::trackLoading(const char* action) const {
    moduleBus.send(trackingEvent(action, TrackingService::LABEL_LOADING));
}

void LoadDestinationsModuleCommand::execute(const Event&) {
    trackLoading(TrackingService::ACTION_LOAD_DESTINATION_SELECTOR_MODULE);
    loader->loadModule();
    contextBus.send(ClientEvent::CONFIGURE_DESTINATION_SELECTOR_MODULE_COMMANDS);
}

// The visit's models and mediators must be mapped before the slot is placed.
void LoadSlotModuleCommand::execute(const Event& event) {
    trackLoading(TrackingService::ACTION_LOAD_SLOT_MODULE);
    // Stored first because the configure event below carries no data, so the choice has to be in
    // this shared object before its handler runs.
    destinations->selectedDestination = event[key::selectedDestination];
    contextBus.send(ClientEvent::CONFIGURE_SLOT_MODULE_COMMANDS);
    loader->loadModule();
}

void LoadShoppingModuleCommand::execute(const Event& event) {
    trackLoading(TrackingService::ACTION_LOAD_GIFTSHOP_MODULE);
    loader->loadModule(event.get(key::shoppingType));
}

void LoadFriendsLeaderboardModuleCommand::execute(const Event&) {
    // A guest gets no friends leaderboard: nothing is tracked, loaded or configured.
    if (game->isGuest) return;
    trackLoading(TrackingService::ACTION_LOAD_FRIENDS_LEADERBOARD_MODULE);
    loader->loadModule();
    contextBus.send(ClientEvent::CONFIGURE_FRIENDS_LEADERBOARD_MODULE_COMMANDS);
}

void LoadBonusGameModuleCommand::execute(const Event&) {
    trackLoading(TrackingService::ACTION_LOAD_BONUS_GAME_MODULE);
    loader->loadModule();
}

void LoadBuyCoinsModuleCommand::execute(const Event&) {
    trackLoading(TrackingService::ACTION_LOAD_BUY_CURRENCY_MODULE);
    loader->loadModule();
    // The rows for this event and for LOAD_BUY_COINS_MODULE are both mapped with once, so this
    // load and its configuration happen a single time.
    contextBus.send(ClientEvent::CONFIGURE_BUY_CURRENCY_MODULE_COMMANDS);
}

} // namespace vevizir::shell
