#include "game/service/login/UserAuthDataLoaderService.h"

#include "game/event/ClientEvent.h"
#include "game/service/persistence/MobilePersistenceService.h"

namespace vevizir::inline service {

void UserAuthDataLoaderService::handleLoadComplete(const std::string& answer) {
    guarded([&] {
        const Json login = readLogin(answer);
        const Json named = login["accessToken"];
        // Only a token may replace the one that is the key to the player's account.
        const bool isToken = named.isNumber() || (named.isText() && named.flag());
        const std::optional<std::string> token = isToken ? named.optionalText() : std::nullopt;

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
