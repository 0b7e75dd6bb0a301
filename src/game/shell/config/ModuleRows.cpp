/*
 * Maps the events that load a module and the events on which a module maps its own commands. Some
 * load commands send the matching configure event themselves, so both groups have to be mapped
 * before such a module is loaded.
 */
#include "game/event/Events.h"
#include "game/lobby/selector/DestinationData.h"
#include "game/shell/config/ConfigureCommands.h"
#include "game/shell/module/LoadModuleCommands.h"
#include "game/shop/ConfigureShoppingModuleCommand.h"
#include "game/shop/currency/CurrencyPackages.h"
#include "game/slot/SlotWiring.h"
#include "game/social/recentwinners/RecentWinnerData.h"
#include "game/social/strip/FriendsLeaderboardData.h"

namespace vevizir::shell {

void ConfigureShellCommandsCommand::mapModuleLoading() {
    contextBus.map(row<LoadShoppingModuleCommand>(ClientEvent::LOAD_SHOPPING_MODULE));
    // A repeating row: LoadSlotModuleCommand sends the slot's configure event on each run, so the
    // row for that event has to repeat too.
    contextBus.map(row<LoadSlotModuleCommand>(ClientEvent::LOAD_SLOT_MODULE));
    contextBus.map(once<LoadBuyCoinsModuleCommand>(ClientEvent::LOAD_BUY_COINS_MODULE));
}

// Through these each feature maps its own services and commands.
void ConfigureShellCommandsCommand::mapModuleConfiguration() {
    // Lobby
    contextBus.map(row<lobby::ConfigureDestinationSelectorModuleCommand>(
        ClientEvent::CONFIGURE_DESTINATION_SELECTOR_MODULE_COMMANDS));

    // Shops
    contextBus.map(once<shop::ConfigureBuyCurrencyModuleCommand>(ClientEvent::CONFIGURE_BUY_CURRENCY_MODULE_COMMANDS));
    // Sent at the end of the commands link, not by LoadShoppingModuleCommand.
    contextBus.map(once<shop::ConfigureShoppingModuleCommand>(ClientEvent::CONFIGURE_SHOPPING_MODULE_COMMANDS));

    // Friends and winners
    contextBus.map(once<social::ConfigureFriendsLeaderboardModuleCommand>(
        ClientEvent::CONFIGURE_FRIENDS_LEADERBOARD_MODULE_COMMANDS));
    contextBus.map(
        once<social::ConfigureRecentWinnerModuleCommand>(ClientEvent::CONFIGURE_RECENT_WINNER_MODULE_COMMANDS));

    // Slot
    contextBus.map(row<slot::ConfigureSlotCommand>(ClientEvent::CONFIGURE_SLOT_MODULE_COMMANDS));

    // Bonus game
    moduleBus.map(row<LoadBonusGameModuleCommand>(ClientEvent::LOAD_BONUS_GAME_MODULE));
    // Loading and unloading go over the module bus; the same event sent on the context bus would
    // not reach these rows.
    moduleBus.map(row<UnloadBonusGameCommand>(ClientEvent::UNLOAD_BONUS_GAME));
}

} // namespace vevizir::shell
