#include "server/storage/PlayerRecord.h"

#include "server/base/Json.h"

namespace vevizir::server {

#define STORED NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT

STORED(Bet, lines, perLine)
STORED(Stars, bigWin, megaWin, fiveInARow, scatter, bonusGame)
STORED(FreeSpinSeries, left, played, won, bet)
STORED(Stay, stars, freeSpins)
STORED(OwnedBooster, id, itemId, receivedAt, usedAt, collected)
STORED(FreeGift, id, sender, sentAt, coins, boosterId)
STORED(OpenBonusGame, codeHash, betPerLine, mostPoints, starsPrize)
STORED(FrequentFlyer, programme, periodStart, miles)
STORED(SocialDay, day, gifted, invited)
STORED(Reward, id, title, coins, tokens, miles, fromLevel)
STORED(Player, guest, joinedAt, firstTimer, coins, tokens, xp, flyer, destination, stays, bonusGame, lastBigWin,
       lastBigWinAt, boosters, gifts, social, feats, viewedBadges, lastBonusDay, daysInARow, paidPromotions,
       waitingRewards, lastSharedLevel, pageLiked, newDestinationViewed, socialFlags)

std::string toRecord(const Player& player) {
    return toText(player);
}

Player fromRecord(int id, const std::string& record) {
    Player player = Json::parse(record).get<Player>();
    player.id = id;
    return player;
}

} // namespace vevizir::server
