/*
 * Keeps a player's waiting gifts and the day's lists of those they gave to or invited. Gifts come
 * from the game or from a friend, wait in the player's list, and pay when collected. `socialToday`
 * starts the lists afresh on a new day, so the gifts of the day must read the earlier list before
 * calling it.
 */
#include "server/rules/Gifts.h"

#include "server/base/Refusal.h"

#include <algorithm>

namespace vevizir::server {
namespace {

constexpr int FRIEND_GIFT_PERCENT = 10;
constexpr int RETURN_GIFT_PERCENT = 60; // from a friend who had one from the player
constexpr int DAYS_IN_A_ROW_PER_GAME_GIFT = 3;
constexpr std::size_t MOST_WAITING_GIFTS = 20;

// Answers how many were not in the list yet.
int addAll(std::set<std::string>& list, const std::vector<std::string>& ids) {
    const std::size_t before = list.size();
    list.insert(ids.begin(), ids.end());
    return static_cast<int>(list.size() - before);
}

void receiveAnyGift(Play& play, const Friend* sender) {
    // The limit holds for gifts drawn here; `receiveGift` itself adds one however many wait.
    if (play.player.gifts.size() >= MOST_WAITING_GIFTS) return;
    receiveGift(play, play.random.percentChance(50) ? GiftKind::Coins : GiftKind::Booster, sender);
}

} // namespace

SocialDay& socialToday(Play& play) {
    SocialDay& social = play.player.social;
    if (social.day != dayOf(play.now)) social = {.day = dayOf(play.now)};
    return social;
}

int friendsPlaying(const Play& play) {
    return play.player.guest ? 0 : static_cast<int>(std::ranges::count_if(play.world.friends, &Friend::installed));
}

void recordGifts(Play& play, const std::vector<std::string>& recipients) {
    // An id already listed today counts for nothing: with A listed, A and B add 1.
    play.count(Feat::Gifts, addAll(socialToday(play).gifted, recipients));
}

void recordInvitations(Play& play, const std::vector<std::string>& recipients) {
    play.count(Feat::Invitations, addAll(socialToday(play).invited, recipients));
}

void receiveGift(Play& play, GiftKind kind, const Friend* sender) {
    FreeGift gift{.id = play.newId(), .sender = sender ? sender->id : "", .sentAt = play.now};
    if (kind == GiftKind::Coins) {
        gift.coins = play.world.economy.giftCoins;
    } else {
        gift.boosterId = play.newId();
        // Among the player's boosters from now on, but not collected; `collectGift` finds it by
        // this id.
        play.player.boosters.push_back(
            {.id = gift.boosterId, .itemId = World::GIFT_ITEM_ID, .receivedAt = play.now, .collected = false});
    }
    play.player.gifts.push_back(gift);
}

void receiveGiftsOfTheDay(Play& play) {
    if (play.player.daysInARow % DAYS_IN_A_ROW_PER_GAME_GIFT == 0) receiveAnyGift(play, nullptr);
    if (play.player.guest) return;
    for (const Friend& sender : play.world.friends) {
        // Read straight from the player, as `socialToday` would have emptied a list from an
        // earlier day. The chance is 60 for a sender on it and 10 for another.
        const int chance = play.player.social.gifted.contains(sender.id) ? RETURN_GIFT_PERCENT : FRIEND_GIFT_PERCENT;
        if (sender.installed && play.random.percentChance(chance)) receiveAnyGift(play, &sender);
    }
    socialToday(play); // a gift is returned once at most
}

void collectGift(Play& play, int giftId) {
    Player& player = play.player;
    const auto gift = std::ranges::find(player.gifts, giftId, &FreeGift::id);
    refuseUnless(gift != player.gifts.end(), "No such gift is waiting for you.");

    player.coins += gift->coins;
    for (OwnedBooster& booster : player.boosters) {
        if (booster.id == gift->boosterId) booster.collected = true;
    }
    // Last, as the loop above still reads the gift through this iterator.
    player.gifts.erase(gift);
}

} // namespace vevizir::server
