/*
 * Brings the player from the launch to GAME_READY by way of the network check, the configuration,
 * the saved login, the login on the server and a countdown of start-up items. The commands share
 * the GameModel: the login check writes the guest flag and both tokens, and the social and login
 * commands read them later. While there is no connection, the configuration request and the login
 * check hand their event to the network service instead of acting on it.
 */
#include "game/shell/startup/StartUpCommands.h"

#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "game/event/ClientEvent.h"
#include "game/model/text/TextModel.h"
#include "game/service/persistence/MobilePersistenceService.h"

namespace vevizir::shell {

namespace {

constexpr Millis READINESS_POLL_INTERVAL = 0.3s;

// The address must not carry a query yet, since this adds the question mark itself. The token is
// encoded so that a character with a meaning in addresses cannot cut it short.
std::string withToken(const std::string& address, const std::string& token) {
    return address + "?access_token=" + url::encode(token);
}

} // namespace

void InitializeNetworkStatusServiceCommand::execute(const Event&) {
    network->initialize();
    network->checkNetworkStatus();
}

void RequestGameConfigDataCommand::execute(const Event& event) {
    if (network->isConnected()) service->requestData(event[key::configUrl]);
    else network->queueEvent(event);
}

void CheckLoginStatusCommand::execute(const Event& event) {
    if (!network->isConnected()) return network->queueEvent(event);

    LogInData stored;
    try {
        stored = MobilePersistenceService::RetrieveGuestLogInData();
    } catch (const Failure& failure) {
        // Read as none, it would let a new guest take the saved one's place. The error pop-up asks for a new start.
        warn("the saved login cannot be read just now: {}", failure.what());
        return moduleBus.send(ClientEvent::HTTP_REQUEST_ERROR, {key::error = failure.what()});
    }
    if (stored.setAside)
        contextBus.send(ClientEvent::SHOW_GENERIC_MESSAGE_POPUP, {key::message = TextModel::SavedLoginUnreadable});
    // A token that is missing is kept as an empty string, which is what the tests for a returning
    // guest and for a social login take as none.
    game->isGuest = stored.isGuest;
    game->guestAccessToken = stored.guestAccessToken.value_or("");
    game->accessToken = stored.fbAccessToken.value_or("");
    // Only a player with a social token goes on by himself. A saved guest has his token in the
    // model by now, but is logged in only when LOG_IN_AS_GUEST comes.
    if (game->isGuest || game->accessToken.empty()) return;

    contextBus.send(ClientEvent::SHOW_MAIN_LOADER);
    contextBus.send(ClientEvent::LOG_IN_WITH_FACEBOOK, {key::auto_login = true});
}

void InitializeSocialServiceCommand::execute(const Event& event) {
    social->init(game->fbClientId, event.get(key::auto_login), game->accessToken);
}

void RequestUserAuthDataCommand::execute(const Event& event) {
    // Dropped rather than queued: the server addresses used below depend on the configuration.
    if (!game->isConfigured()) return;
    if (event.type == ClientEvent::LOG_IN_AS_GUEST) logInAsGuest();
    else logInWithFacebook();
}

void RequestUserAuthDataCommand::logInAsGuest() {
    // Also after a social login: a new guest's token would replace the only key to the earlier guest's coins.
    const bool returning = !game->guestAccessToken.empty();
    game->isGuest = true;
    // With a saved token the earlier guest is asked for again; only without one is a new guest
    // created.
    service->requestData(returning ? withToken(game->guestAuthDataUrl(), game->guestAccessToken)
                                   : game->createGuestDataUrl() + "?v=1");
}

void RequestUserAuthDataCommand::logInWithFacebook() {
    // The social service is set up first, with the access token already in the model, and the same
    // token then goes to the game server.
    contextBus.send(ClientEvent::INIT_SOCIAL_SERVICE, {key::auto_login = true});
    game->isGuest = false;
    service->requestData(withToken(game->mobileUserAuthDataUrl(), game->accessToken));
}

void CheckLoadStatusCommand::execute(const Event& event) {
    // A percentage of zero is not passed on. The others go out with the item counts as they stand
    // before this event is counted.
    if (const double percentage = event.get(key::percentage); percentage != 0) {
        contextBus.send(progress().with({key::percentage = percentage}));
    }
    // Progress within an item must not lower the count, which stands for whole items.
    if (event.type == ClientEvent::MODULE_LOAD_PROGRESS) return;

    // With 3 items left, three events bring the count to 2, 1 and 0, and only the third gets past
    // the test below. Progress is sent for it too, so the bar hears of 0 remaining items.
    const bool last = --game->itemsWaitngToBeLoaded == 0;
    contextBus.send(progress());
    if (!last) return;
    // The wait below may outlast this call, and its timer callback uses this command, so the
    // command is held until awaitSocialService releases it.
    detain();
    awaitSocialService();
}

Event CheckLoadStatusCommand::progress() const {
    return {
        ClientEvent::LOAD_PERCENTAGE_UPDATE,
        {key::remainingItems = game->itemsWaitngToBeLoaded, key::totalItems = GameModel::totalItemsWaitngToBeLoaded}};
}

void CheckLoadStatusCommand::awaitSocialService() {
    // Looks again every 300 ms until the SDK is ready. If it is ready at the first look,
    // GAME_READY goes out without a delay.
    if (!social->isSDKReady()) return after(READINESS_POLL_INTERVAL, [this] { awaitSocialService(); });
    release();
    contextBus.send(ClientEvent::GAME_READY);
}

} // namespace vevizir::shell
