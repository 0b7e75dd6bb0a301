/*
 * Loads the player's data, the friends invited or gifted and the gifts received through one
 * service, whose answers are told apart by a stored member pointer. Each fetch names its reader,
 * and handleLoadComplete calls that reader inside guarded. Readers that change a model do so
 * before they send their event. UserGiftsDataLoaderService covers the gifts alone and needs no
 * reader.
 */
#include "game/service/player/UserDataLoaderService.h"

#include "game/event/ClientEvent.h"
#include "game/service/http/AnswerBounds.h"
#include "game/service/tracking/TrackingService.h"

namespace vevizir::inline service {

void UserDataLoaderService::requestData() {
    moduleBus.send(trackingEvent(TrackingService::ACTION_LOAD_USER_DATA, TrackingService::LABEL_LOADING));
    fetch(game->userDataUrl(), &UserDataLoaderService::readUserData);
}

void UserDataLoaderService::fetch(std::string location, Reader reader) {
    // The reader is set before the request starts, so it is in place however soon the answer
    // comes.
    _reader = reader;
    request(std::move(location));
}

void UserDataLoaderService::handleLoadComplete(const std::string& answer) {
    moduleBus.send(trackingEvent(TrackingService::ACTION_LOAD_USER_DATA, TrackingService::LABEL_LOADED));
    guarded([&] { (this->*_reader)(answer); });
}

void UserDataLoaderService::readUserData(const std::string& answer) {
    // The parser fills the user but returns the programmes, which are kept in the game; the
    // messages below then read the freshly stored values.
    game->frequentFlyerPrograms = parser->parse(answer, *user).frequentFlyerPrograms;
    contextBus.send(ClientEvent::USER_DATA_RECEIVED);

    moduleBus.send(ClientEvent::USER_COINS_AMOUNT_UPDATED, {key::coinsAmount = user->coins});
    moduleBus.send(ClientEvent::USER_TOKENS_AMOUNT_UPDATED, {key::tokensAmount = user->tokens});
    moduleBus.send(ClientEvent::USER_LEVEL_UPDATED, {key::levelData = user->currentLevel});
    moduleBus.send(ClientEvent::USER_FREQUENT_FLYER_STATUS_UPDATED,
                   {key::frequentFlyerStatus = user->frequentFlyerStatus,
                    key::remainingMiles = user->frequentFlyerMilesRemaining,
                    key::remainingDays = user->frequentFlyerDaysRemaining,
                    key::isHighestProgram = user->isHighestFrequentFlyerProgram});
    // A player without a level fails here, after the other values have been sent. For a level from
    // 1000 to 2000 and 1500 XP, the message carries 1500, 1000 and 2000.
    const LevelVo& level = require(user->currentLevel, "the player's level");
    moduleBus.send(ClientEvent::USER_XP_AMOUNT_UPDATED,
                   {key::xpAmount = user->xp, key::minXp = level.minXp, key::maxXp = level.maxXp});
}

void UserDataLoaderService::readInvitedUsers(const std::string& answer) {
    // No model is given these ids here; the event carries them.
    const auto ids = atMost(readAnswer(answer)["InvitedFbUserIds"], most::FRIENDS, "friends invited").texts();
    contextBus.send(ClientEvent::INVITED_FB_USERS_RECEIVED, {key::invitedFbUserIds = ids});
}

void UserDataLoaderService::readGiftedUsers(const std::string& answer) {
    // An over-long list fails here, before FriendModel changes.
    const auto ids = atMost(readAnswer(answer)["giftedFbUserIds"], most::FRIENDS, "friends gifted").texts();
    friends->addGiftedFbUserIds(ids);
    friends->updateGiftedUsers();
    contextBus.send(ClientEvent::GIFTED_FB_USERS_RECEIVED, {key::giftedFbUserIds = ids});
}

void UserDataLoaderService::readGifts(const std::string& answer) {
    giftsParser->parse(answer, *user);
    contextBus.send(ClientEvent::USER_GIFTS_DATA_RECEIVED);
}

void UserGiftsDataLoaderService::handleLoadComplete(const std::string& answer) {
    guarded([&] {
        parser->parse(answer, *user);
        contextBus.send(ClientEvent::USER_GIFTS_DATA_RECEIVED);
    });
}

} // namespace vevizir::inline service
