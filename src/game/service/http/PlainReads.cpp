#include "game/service/http/PlainReads.h"

#include <algorithm>

namespace vevizir::inline service {
namespace {

// Not here, since the server acts on them: a login (it opens a session), the player's data (the day's bonus,
// promotion and gifts), a destination's data (the welcome coins of a first visit), a spin, a bonus game's result and
// the end of a visit.
constexpr PlainRead PLAIN_READS[] = {
    {"levelUpDataUrl", &GameModel::levelUpDataUrl},
    {"userGiftsUrl", &GameModel::userGiftsUrl},
    {"badgeInventoryDataUrl", &GameModel::badgeInventoryDataUrl},
    {"destinationDataUrl", &GameModel::destinationDataUrl},
    {"reelDataUrl", &GameModel::reelDataUrl},
    {"Shopping/gameShopInventoryDataUrl", &GameModel::gameShopInventoryDataUrl},
    {"Shopping/giftShopInventoryDataUrl", &GameModel::giftShopInventoryDataUrl},
    {"currencyPackagesDataUrl", &GameModel::currencyPackagesDataUrl},
    {"giftedFbUsersUrl", &GameModel::giftedFbUsersUrl},
    {"invitedFbUsersUrl", &GameModel::invitedFbUsersUrl},
    {"friendsLeaderboardDataUrl", &GameModel::friendsLeaderboardDataUrl},
    {"leaderboardDataUrl", &GameModel::leaderboardDataUrl},
    {"recentWinnerDataUrl", &GameModel::recentWinnerDataUrl},
};

// Without the query, which a configured address may have begun.
std::string_view withoutQuery(std::string_view address) {
    return address.substr(0, address.find('?'));
}

} // namespace

std::span<const PlainRead> plainReads() {
    return PLAIN_READS;
}

bool mayAct(const HttpRequest& request, const GameModel& game) {
    if (request.method != HttpRequest::Method::get) return true;
    const std::string_view asked = withoutQuery(request.url);
    return std::ranges::none_of(PLAIN_READS, [&](const PlainRead& read) {
        const Address& address = game.*read.address;
        return address.isSet() && withoutQuery(address()) == asked;
    });
}

} // namespace vevizir::inline service
