#include "game/service/login/UserAuthDataLoaderService.h"

#include "game/event/ClientEvent.h"
#include "game/service/persistence/MobilePersistenceService.h"

#include <algorithm>

namespace vevizir::inline service {

bool UserAuthDataLoaderService::canSendBack(std::string_view token) {
    const auto printable = [](char c) { return c >= ' ' && c <= '~'; };
    return std::ranges::all_of(token, printable) && url::encode(token).size() <= LONGEST_TOKEN_SENT;
}

void UserAuthDataLoaderService::handleLoadComplete(const std::string& answer) {
    guarded([&] {
        const Json login = readLogin(answer);
        const Json named = login["accessToken"];
        // Only a token may replace the one that is the key to the player's account.
        const bool isToken = named.isNumber() || (named.isText() && named.flag());
        const std::optional<std::string> token = isToken ? named.optionalText() : std::nullopt;
        // Kept, it would replace the saved login with one that every later launch fails to send.
        if (token && !canSendBack(*token)) fail("the server's access token could not be sent back to it");

        if (token) (game->isGuest ? game->guestAccessToken : game->accessToken) = *token;
        if (token || !game->isGuest) MobilePersistenceService::StoreGuestLogInData(game->isGuest, token);
        game->authenticityToken = login["authenticityToken"].text();
        contextBus.send(ClientEvent::USER_AUTH_DATA_RECEIVED);
    });
}

Json UserAuthDataLoaderService::readLogin(const std::string& answer) const {
    try {
        return readAnswer(answer);
    } catch (const ServerRefusal&) {
        // Kept, either would be tried again at every launch, and fail. A social token can be had again from the
        // network; a guest's is the only key to that guest, and is set aside rather than lost.
        if (game->isGuest) MobilePersistenceService::setAsideGuestAccessToken();
        else MobilePersistenceService::removeFbAccessToken();
        throw;
    }
}

} // namespace vevizir::inline service
