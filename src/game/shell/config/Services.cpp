/*
 * Binds the service interfaces to their implementations and starts the configuration chain. The
 * command first moves three start-up flags into the user model, then fills the injector through
 * four helpers, and only then sends the event that runs the next link. Since the later links run
 * inside that send, the bindings must be in place before it. They are all singletons, so commands
 * that inject the same interface share one object and whatever state it holds.
 */
#include "game/service/Services.h"

#include "game/popup/notice/ErrorPopUp.h"
#include "game/shell/config/ConfigureCommands.h"
#include "game/shell/module/ModuleLoaderServices.h"

namespace vevizir::shell {

namespace {

void mapReads(Injector& injector) {
    injector.mapSingleton<IGameConfigDataLoaderService, GameConfigDataLoaderService>();
    // Reading mostly takes a pair, one class that loads and one that parses, and each can be
    // replaced alone. Authentication and external assets have only a loader here.
    injector.mapSingleton<IGameConfigDataParser, GameConfigDataParser>();
    injector.mapSingleton<IUserAuthDataLoaderService, UserAuthDataLoaderService>();
    injector.mapSingleton<IUserDataLoaderService, UserDataLoaderService>();
    injector.mapSingleton<IUserDataParser, UserDataParser>();
    injector.mapSingleton<IUserGiftsDataLoaderService, UserGiftsDataLoaderService>();
    injector.mapSingleton<IUserGiftsDataParser, UserGiftsDataParser>();
    injector.mapSingleton<ILevelUpDataLoaderService, LevelUpDataLoaderService>();
    injector.mapSingleton<ILevelUpDataParser, LevelUpDataParser>();
    injector.mapSingleton<IBadgeInventoryDataLoaderService, BadgeInventoryDataLoaderService>();
    injector.mapSingleton<IBadgeInventoryDataParser, BadgeInventoryDataParser>();
    injector.mapSingleton<ILeaderboardDataLoaderService, LeaderboardDataLoaderService>();
    injector.mapSingleton<ILeaderboardDataParser, LeaderboardDataParser>();
    injector.mapSingleton<IExternalAssetsLoaderService, ExternalAssetsLoaderService>();
}

void mapWrites(Injector& injector) {
    injector.mapSingleton<ICollectFreeGiftPostService, CollectFreeGiftPostService>();
    injector.mapSingleton<IAcceptPostcardPostService, AcceptPostcardPostService>();
    injector.mapSingleton<ICoinAmountUpdateService, CoinAmountUpdateService>();
    injector.mapSingleton<ICoinAmountUpdateDataParser, CoinAmountUpdateDataParser>();
    injector.mapSingleton<IFreeGiftPostService, FreeGiftPostService>();
    injector.mapSingleton<IInvitationsPostService, InvitationsPostService>();
    injector.mapSingleton<IUpdateSocialStatusService, UpdateSocialStatusService>();
    injector.mapSingleton<IPostUseAutoPromotionService, PostUseAutoPromotionService>();
    injector.mapSingleton<IPostFeedbackService, PostFeedbackService>();
    injector.mapSingleton<IPostBadgeStatusUpdateService, PostBadgeStatusService>();
    injector.mapSingleton<IPostNewDestinationViewedService, PostNewDestinationViewedService>();
    injector.mapSingleton<IPostPageLikedUpdateService, PostPageLikedUpdateService>();
    // Bound under a name, unlike the other services here; an injection has to give the same name
    // to get this binding.
    injector.mapSingleton<IEndGameService, EndGameService>(IEndGameService::NAME);
}

void mapModuleLoaders(Injector& injector) {
    injector.mapSingleton<IDestinationsModuleLoaderService, DestinationsModuleLoaderService>();
    injector.mapSingleton<IFriendsLeaderboardModuleLoaderService, FriendsLeaderboardModuleLoaderService>();
    injector.mapSingleton<IClosestPlayerModuleLoaderService, ClosestPlayerModuleLoaderService>();
    injector.mapSingleton<IRecentWinnerModuleLoaderService, RecentWinnerModuleLoaderService>();
    injector.mapSingleton<ISocialBarModuleLoaderService, SocialBarModuleLoaderService>();
    injector.mapSingleton<IBuyCoinsModuleLoaderService, BuyCoinsModuleLoaderService>();
    injector.mapSingleton<IShoppingModuleLoaderService, ShoppingModuleLoaderService>();
    injector.mapSingleton<ISlotModuleLoaderService, SlotModuleLoaderService>();
    injector.mapSingleton<IBonusGameModuleLoaderService, BonusGameModuleLoaderService>();
}

void mapDeviceServices(Injector& injector) {
    injector.mapSingleton<ISocialService, JsFacebookService>();
    injector.mapSingleton<ISoundService, SoundService>();
    // The status service is a template over a pop-up view, which is why the error pop-up's header
    // is needed among the services.
    injector.mapSingleton<INetworkStatusService, NetworkStatusService<popup::ErrorPopUpView>>();
}

} // namespace

void ConfigureShellServicesCommand::execute(const Event& event) {
    // Copied now because the event sent below carries only configUrl: the later links do not
    // receive these three values and have to read them from the user model.
    user->showGiftPostcardPopup = event[key::showGiftPostcardPopup];
    user->promoExpired = event[key::promoExpired];
    user->alreadyParticipatedInPromo = event[key::alreadyParticipated];

    mapReads(injector());
    mapWrites(injector());
    mapModuleLoaders(injector());
    mapDeviceServices(injector());

    contextBus.map(row<ConfigureShellCommandsCommand>(ClientEvent::CONFIGURE_SHELL_COMMANDS));
    // A new event with configUrl alone. The following links pass their event on, so this value
    // travels through to the configuration request. The row for the event has to be mapped first,
    // or the send would find no command to run.
    contextBus.send(ClientEvent::CONFIGURE_SHELL_COMMANDS, {key::configUrl = event[key::configUrl]});
}

} // namespace vevizir::shell
