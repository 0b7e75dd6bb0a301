/*
 * Wires one run of the application. The injector is filled first, then the tracking commands are
 * mapped, then the mediators of the lasting views are made, and last the start-up event hands over
 * to the configuring commands. Each step relies on those before it.
 */
#include "game/shell/ClientContext.h"

#include "engine/display/ClassDomain.h"
#include "game/event/ClientEvent.h"
#include "game/event/ContextEvent.h"
#include "game/lobby/bar/ProfileBarView.h"
#include "game/model/Models.h"
#include "game/service/sound/SoundModel.h"
#include "game/service/tracking/TrackingService.h"
#include "game/service/watch/ClientSessionService.h"
#include "game/shell/ClientMediator.h"
#include "game/shell/config/ConfigureCommands.h"
#include "game/shell/module/ModuleInfo.h"

namespace vevizir::shell {

ClientContext::ClientContext(Client& mainView, std::shared_ptr<Settings> settings)
    : Context(mainView), _mainView(mainView), _settings(std::move(settings)) {}

// ClientMediator injects models, the settings, the session service and the slot's module record,
// so all of these must be mapped before createMediators.
void ClientContext::startup() {
    mapModels();
    mapModuleRecords();
    // The client hands the same settings object to every context, so the launch options carry over
    // a restart.
    injector.mapValue(_settings);
    injector.mapValue(ApplicationDomain::get());
    injector.mapSingleton<IClientSessionService, ClientSessionService>();
    injector.mapSingleton<ITrackingService, TrackingService>();

    // The entry view's mediator reports the launch as soon as it exists.
    moduleBus.map(once<InitializeTrackerCommand>(ClientEvent::CLIENT_INITIALIZE_TRACKER));
    // Mapped with row and not with once, because tracking events come again and again while the
    // tracker is set up a single time.
    moduleBus.map(row<TrackEventCommand>(ClientEvent::CLIENT_TRACK_EVENT));
    createMediators();

    // Comes after the mediators, so their handlers are in place before a start-up command can send
    // anything.
    moduleBus.map(once<ConfigureShellServicesCommand>(ContextEvent::STARTUP));
    moduleBus.send(startupEvent());
}

void ClientContext::mapModels() {
    injector.mapSingleton<SoundModel>();
    injector.mapSingleton<TextModel>();
    injector.mapSingleton<GameModel>();
    injector.mapSingleton<UserModel>();
    injector.mapSingleton<BalanceBook>();
    injector.mapSingleton<DestinationModel>();
    injector.mapSingleton<FriendModel>();
    injector.mapSingleton<BadgeModel>();
    injector.mapSingleton<LeaderboardModel>();
    injector.mapSingleton<ShoppingModel>();
}

// Records that outlast a single load of their module: the mediator, for one, finds in
// SlotModuleInfo the package to unload when a slot closes.
void ClientContext::mapModuleRecords() {
    injector.mapSingleton<BuyCoinsModuleInfo>();
    injector.mapSingleton<ClosestPlayerModuleInfo>();
    injector.mapSingleton<DestinationSelectorModuleInfo>();
    injector.mapSingleton<FriendsLeaderboardModuleInfo>();
    injector.mapSingleton<ShoppingModuleInfo>();
    injector.mapSingleton<RecentWinnerModuleInfo>();
    injector.mapSingleton<SlotModuleInfo>();
    injector.mapSingleton<SocialBarModuleInfo>();
}

// These views outlive a context, so none sees them enter the stage.
void ClientContext::createMediators() {
    mediatorMap.map<Client, ClientMediator>();
    // The mapping must exist before this call, which also makes the mediator send its first
    // tracking events.
    mediatorMap.createMediator(_mainView);

    mediatorMap.map<lobby::ProfileBarView, lobby::ProfileBarMediator>();
    mediatorMap.createMediator(*_mainView.profileBarView);
}

// The launch flags are text, and nothing but the exact word "true" turns one on: "True" or "1"
// counts as false. A configuration address given at launch wins over the built-in CONFIG_DATA_URL.
Event ClientContext::startupEvent() const {
    const Settings& launch = *_settings;
    return {ContextEvent::STARTUP,
            {key::configUrl = launch.clientConfigURL.empty() ? launch.CONFIG_DATA_URL : launch.clientConfigURL,
             key::showGiftPostcardPopup = launch.showGiftPostcardPopup == "true",
             key::alreadyParticipated = launch.alreadyParticipated == "true",
             key::promoExpired = launch.promoExpired == "true"}};
}

} // namespace vevizir::shell
