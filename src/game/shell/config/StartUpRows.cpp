/*
 * Maps the start-up sequence and calls the other mapping functions of its command in a fixed
 * order. The sequence advances from one arrival to the next: configuration, login, authentication,
 * badge inventory, then the user data, which starts the like check, the level-up request and the
 * destinations module. CheckLoadStatusCommand runs on the arrivals that count towards readiness,
 * and GAME_READY starts what can wait until then.
 */
#include "game/event/Events.h"
#include "game/service/purchase/CoinAmountUpdateService.h"
#include "game/service/sound/SetupSoundsCommand.h"
#include "game/shell/config/ConfigureCommands.h"
#include "game/shell/module/LoadModuleCommands.h"
#include "game/shell/startup/StartUpCommands.h"
#include "game/social/command/StatusCommands.h"

namespace vevizir::shell {

void ConfigureShellCommandsCommand::execute(const Event& event) {
    mapStartUp();
    mapGameReady();
    mapModuleLoading();
    mapStartUpPopUps();
    mapOtherPopUps();
    mapFailures();
    mapPlayerActions();

    contextBus.map(row<ConfigureShellSocialCommandsCommand>(ClientEvent::CONFIGURE_SHELL_SOCIAL_COMMANDS));
    // Returns only after the social and mediators links have run, including their send of
    // REQUEST_GAME_CONFIG_DATA. The rows of that event therefore have to be mapped by the calls
    // above, while the module configuration and badge rows below do not exist yet at that moment.
    contextBus.send(Event(ClientEvent::CONFIGURE_SHELL_SOCIAL_COMMANDS, event));

    mapModuleConfiguration();
    mapNewBadgeChecks();
    contextBus.send(ClientEvent::INIT_NETWORK_STATUS_SERVICE);
    // Has to follow mapModuleConfiguration, which maps the row for this event.
    contextBus.send(ClientEvent::CONFIGURE_SHOPPING_MODULE_COMMANDS);
}

void ConfigureShellCommandsCommand::mapStartUp() {
    // Configuration and login
    contextBus.map(once<InitializeNetworkStatusServiceCommand>(ClientEvent::INIT_NETWORK_STATUS_SERVICE));
    contextBus.map(row<RequestGameConfigDataCommand>(ClientEvent::REQUEST_GAME_CONFIG_DATA));
    // Login is checked twice: after RequestGameConfigDataCommand has run for the same event, and
    // again when the configuration arrives.
    contextBus.map(row<CheckLoginStatusCommand>(ClientEvent::REQUEST_GAME_CONFIG_DATA));
    contextBus.map(row<CheckLoginStatusCommand>(ClientEvent::GAME_CONFIG_DATA_RECEIVED));
    contextBus.map(once<InitializeBillingServiceCommand>(ClientEvent::GAME_CONFIG_DATA_RECEIVED));
    contextBus.map(row<InitializeSocialServiceCommand>(ClientEvent::INIT_SOCIAL_SERVICE));
    contextBus.map(row<RequestUserAuthDataCommand>(ClientEvent::LOG_IN_AS_GUEST));
    contextBus.map(row<RequestUserAuthDataCommand>(ClientEvent::LOG_IN_WITH_FACEBOOK));

    // The player's data and the lobby
    contextBus.map(once<RequestBadgeInventoryCommand>(ClientEvent::USER_AUTH_DATA_RECEIVED));
    // The user data is requested only when the badge inventory has arrived, so the two requests
    // run one after the other.
    contextBus.map(once<RequestUserDataCommand>(ClientEvent::BADGE_INVENTORY_DATA_RECEIVED));
    contextBus.map(once<social::RequestLikeGameCheckCommand>(ClientEvent::USER_DATA_RECEIVED));
    contextBus.map(once<RequestLevelUpDataCommand>(ClientEvent::USER_DATA_RECEIVED));
    contextBus.map(once<LoadDestinationsModuleCommand>(ClientEvent::USER_DATA_RECEIVED));

    // The five items that make the game ready
    contextBus.map(once<CheckLoadStatusCommand>(ClientEvent::USER_AUTH_DATA_RECEIVED));
    contextBus.map(once<CheckLoadStatusCommand>(ClientEvent::USER_DATA_RECEIVED));
    // The only repeating row of the five, so later level-up data runs the check again.
    contextBus.map(row<CheckLoadStatusCommand>(ClientEvent::LEVEL_UP_DATA_RECEIVED));
    contextBus.map(once<CheckLoadStatusCommand>(ClientEvent::DESTINATIONS_MODULE_LOADED));
    // Awaited on the module bus, while the other four items come over the context bus.
    moduleBus.map(once<CheckLoadStatusCommand>(ClientEvent::DESTINATION_SELECTOR_READY));

    // Mapped, though nothing sends them on this bus
    contextBus.map(row<CheckLoadStatusCommand>(ClientEvent::MODULE_LOAD_PROGRESS));
    contextBus.map(row<RequestLevelUpDataCommand>(ClientEvent::USER_LEVEL_UPDATED));
}

void ConfigureShellCommandsCommand::mapGameReady() {
    contextBus.map(once<LoadFriendsLeaderboardModuleCommand>(ClientEvent::GAME_READY));
    contextBus.map(once<social::CheckPublishToStreamPermissionCommand>(ClientEvent::GAME_READY));
    contextBus.map(once<social::SetDoneLoadingCommand>(ClientEvent::GAME_READY));
    contextBus.map(once<social::ShowTopBannerCommand>(ClientEvent::GAME_READY));
    // From here on the rows repeat; the four above run for the first GAME_READY only.
    contextBus.map(row<RequestUserGiftsDataCommand>(ClientEvent::GAME_READY));
    contextBus.map(row<SetupSoundsCommand>(ClientEvent::GAME_READY));
    contextBus.map(row<PostKeptReceiptsCommand>(ClientEvent::GAME_READY));
}

} // namespace vevizir::shell
