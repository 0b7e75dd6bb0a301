/*
 * Credits everything to the player at once and returns a report of it. launch reviews the status
 * first, then pays at most one promotion, then the daily bonus, so the bonus rests on the level
 * and programme which those steps leave behind. rewardSharing fills the queue that later launches
 * empty one reward at a time.
 */
#include "server/rules/Launch.h"

#include "server/base/Refusal.h"
#include "server/rules/Gifts.h"
#include "server/rules/Progress.h"

#include <algorithm>
#include <utility>

namespace vevizir::server {
namespace {

constexpr double MULTIPLIER_PER_FRIEND = 0.1;

// The total is the base and the four rows that the client shows under it.
DailyBonus payDailyBonus(Play& play) {
    Player& player = play.player;
    const Economy& economy = play.world.economy;
    // With the last bonus on day 10, day 11 continues the row, while day 13 starts it again at 1.
    player.daysInARow = dayOf(play.now) == player.lastBonusDay + 1 ? player.daysInARow + 1 : 1;
    player.lastBonusDay = dayOf(play.now);

    // A row longer than the table keeps the last multiplier. The count is at least 1 here, so step
    // - 1 is a valid index as long as the table has an entry.
    const std::size_t step = std::min<std::size_t>(player.daysInARow, economy.dayMultipliers.size());
    const Amount base = play.level().dailyBonus;
    DailyBonus bonus{.base = base, .total = base, .dayMultiplier = economy.dayMultipliers[step - 1]};
    // Each factor applies to the base alone and they do not compound: a base of 1000 with 0.5, 1,
    // 0 and 0.3 comes to 2800.
    for (double multiplier :
         {play.programme().dailyBonusFactor, bonus.dayMultiplier, player.pageLiked ? economy.pageLikedMultiplier : 0,
          friendsPlaying(play) * MULTIPLIER_PER_FRIEND})
        bonus.total += base.scaled(multiplier);
    player.coins += bonus.total;
    return bonus;
}

std::optional<Reward> takeDuePromotion(Play& play) {
    std::vector<Reward>& waiting = play.player.waitingRewards;
    if (!waiting.empty()) {
        const Reward first = waiting.front();
        waiting.erase(waiting.begin());
        return first;
    }
    for (const Reward& promotion : play.world.economy.promotions) {
        // The level is tested first, because insert marks the promotion as paid; it succeeds only
        // once per id.
        if (play.level().index >= promotion.fromLevel && play.player.paidPromotions.insert(promotion.id).second)
            return promotion;
    }
    return std::nullopt;
}

void pay(Play& play, const Reward& reward) {
    play.player.coins += Amount::of(reward.coins);
    play.player.tokens += reward.tokens;
    if (reward.miles > 0) fly(play, Amount::of(reward.miles));
}

} // namespace

Launch launch(Play& play) {
    Launch news{.firstTimer = std::exchange(play.player.firstTimer, false), .downgraded = reviewStatus(play)};
    // A promotion of the world comes with a new day; one that waits for this player comes at once.
    const bool newDay = dayOf(play.now) > play.player.lastBonusDay;
    if (newDay || !play.player.waitingRewards.empty()) news.promotion = takeDuePromotion(play);
    if (news.promotion) pay(play, *news.promotion);
    if (newDay) {
        news.dailyBonus = payDailyBonus(play);
        receiveGiftsOfTheDay(play);
    }
    return news;
}

void rewardSharing(Play& play) {
    refuseUnless(play.level().index > play.player.lastSharedLevel, "This level has been rewarded already.");
    // Rising from level 3 to 6 before sharing earns one reward, not three.
    play.player.lastSharedLevel = play.level().index;
    play.player.waitingRewards.push_back(play.world.economy.sharingReward);
}

} // namespace vevizir::server
