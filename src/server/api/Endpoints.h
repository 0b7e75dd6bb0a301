#pragma once

#include "server/api/Game.h"
#include "server/api/Parameters.h"
#include "server/base/Json.h"

namespace vevizir::server {

// One request of a player who is logged in.
struct Call : Play {
    Game& game;
    Parameters parameters;
    std::string origin;

    std::string picture(const std::string& path) const { return origin + std::string(Assets::PICTURES) + "/" + path; }
};

// Who a login request turns out to be, and the token that the client is to keep.
struct Identity {
    int playerId = 0;
    std::string accessToken;
};

// docs/protocol.md describes each of these. They throw Refusal for what they do not allow.
namespace endpoint {

// AccountEndpoints.cpp
Identity createGuest(Game& game, const Parameters& parameters);
Identity resumeGuest(Game& game, const Parameters& parameters);
Identity socialLogin(Game& game, const Parameters& parameters);
Json playerData(Call& call);
Json nextLevel(Call& call);
Json badgeCatalogue(Call& call);
Json badgeViewed(Call& call);
Json newDestinationViewed(Call& call);
Json usePromotion(Call& call);
Json feedback(Call& call);

// SlotEndpoints.cpp
Json destinations(Call& call);
Json slotData(Call& call);
Json reelData(Call& call);
Json spinReels(Call& call);
Json bonusResult(Call& call);
Json endVisit(Call& call);

// ShopEndpoints.cpp
Json boosterInventory(Call& call);
Json souvenirInventory(Call& call);
Json ownedSouvenirs(Call& call);
Json buyCollectionItems(Call& call);
Json currencyPackages(Call& call);
Json receipt(Call& call);

// SocialEndpoints.cpp
Json giftedToday(Call& call);
Json invitedToday(Call& call);
Json sendGifts(Call& call);
Json invite(Call& call);
Json collectFreeGift(Call& call);
Json acceptPostcard(Call& call);
Json pageLiked(Call& call);
Json socialStatus(Call& call);
Json friendsRanking(Call& call);
Json topRanking(Call& call);
Json recentWinners(Call& call);

} // namespace endpoint

// The link of a level-up wall post, which comes back as the code of its reward.
constexpr const char* SHARING_PROMOTION_PATH = "/promotion/level_up";

} // namespace vevizir::server
