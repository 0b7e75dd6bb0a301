/*
 * Carries one spin from the order to the credited result. spin checks the bet, takes payment or
 * uses up a free spin, lands the reels, and then hands the same bet to the miles, the stars and
 * the free-spin series. Payment changes the player before the last check is made, so the caller
 * must drop the changed player after a refusal. arrive has to come before the first spin, because
 * it sets the destination.
 */
#include "server/rules/Spin.h"

#include "server/base/Refusal.h"

#include <algorithm>
#include <utility>

namespace vevizir::server {
namespace {

void checkBet(const Play& play, const Machine& machine, const Bet& bet) {
    refuseUnless(bet.lines >= 1 && bet.lines <= machine.lineCount(), "This number of lines is not offered.");
    // The bet must be one of the listed amounts exactly, and the level may still rule out the
    // higher ones.
    refuseUnless(std::ranges::count(play.world.economy.betAmounts, bet.perLine) > 0 &&
                     bet.perLine <= play.level().maxBet,
                 "This bet is not offered.");
}

OwnedBooster useUp(Play& play, int boosterId, const BoosterType& type) {
    std::vector<OwnedBooster>& boosters = play.player.boosters;
    const auto owned = std::ranges::find(boosters, boosterId, &OwnedBooster::id);
    refuseUnless(owned != boosters.end() && owned->collected && owned->usedAt == 0, "You do not hold this booster.");
    const Item* item = play.world.findItem(owned->itemId);
    refuseUnless(item && item->booster.type == type.type, "This booster is of another type.");

    owned->usedAt = play.now;
    // The copy is made after the time is set, so that the result shows the booster as used, and
    // before erase makes the iterator invalid.
    const OwnedBooster used = *owned;
    // A souvenir's booster stays on record, because it shows that the souvenir is owned.
    if (used.itemId == World::GIFT_ITEM_ID) boosters.erase(owned);
    return used;
}

// A booster stays armed when the player travels, so it may be that of another destination.
BoosterType payForBooster(Play& play, const SpinOrder& order, SpinResult& result) {
    if (!order.itemId) {
        refuseUnless(!order.boosterId, "An owned booster needs its shop item.");
        // spin multiplies the win by the winFactor of this default booster, so the default has to
        // be 1 for a plain spin to pay in full.
        return {};
    }
    const Item* item = play.world.findItem(*order.itemId);
    refuseUnless(item, "There is no such booster.");
    unlockedDestination(play, item->destination);

    if (order.boosterId) {
        result.usedBooster = useUp(play, *order.boosterId, item->booster);
    } else {
        refuseUnless(order.currency == "tokens", "Boosters are paid in tokens.");
        refuseUnless(play.player.tokens >= item->booster.tokensPerUse, "Not enough tokens.");
        play.player.tokens -= item->booster.tokensPerUse;
    }
    return item->booster;
}

// Answers the prize, if this spin brings the last of the five stars.
Amount awardStars(Play& play, const SpinResult& result, const Bet& bet) {
    Stars& stars = play.player.stays[result.destination->id].stars;
    // Read before any star is awarded, so that the prize is paid only by the spin that completes
    // the set.
    const bool wasComplete = stars.complete();
    const auto award = [&](bool& star, Feat feat) {
        star = true;
        play.count(feat);
    };

    // The win includes the booster's factor. With a total bet of 100, 201 is big, 400 is still big
    // and 401 is mega.
    const bool isBig = result.coinsWon > bet.total() * BIG_WIN_FACTOR;
    // A mega win does not bring the big-win star, though it is recorded as the last big win below.
    if (result.coinsWon > bet.total() * MEGA_WIN_FACTOR) award(stars.megaWin, Feat::MegaWins);
    else if (isBig) award(stars.bigWin, Feat::BigWins);
    if (result.landing.hasFiveInARow()) award(stars.fiveInARow, Feat::FivesInARow);
    if (!result.landing.scatter.empty()) award(stars.scatter, Feat::FreeSpinWins);
    if (!result.landing.bonus.empty()) stars.bonusGame = true;

    if (isBig) {
        play.player.lastBigWin = result.coinsWon;
        play.player.lastBigWinAt = play.now;
    }
    return stars.complete() && !wasComplete ? result.destination->starsPrize : Amount();
}

} // namespace

const Destination& unlockedDestination(const Play& play, int id) {
    const Destination* destination = play.world.findDestination(id);
    refuseUnless(destination, "There is no such destination.");
    refuseUnless(play.hasUnlocked(*destination), "This destination is locked.");
    return *destination;
}

bool arrive(Play& play, const Destination& destination) {
    play.player.destination = destination.id;
    // The stay itself is the mark of a visit: try_emplace leaves an existing one untouched, so the
    // welcome is paid once.
    const bool firstVisit = play.player.stays.try_emplace(destination.id).second;
    if (firstVisit) {
        play.player.coins += destination.welcomeCoins;
        play.player.tokens += destination.welcomeTokens;
        play.count(Feat::Destinations);
    }
    return firstVisit;
}

SpinResult spin(Play& play, const SpinOrder& order, const StopSource& nextStops) {
    Player& player = play.player;
    refuseUnless(player.destination != 0, "No destination is open.");
    SpinResult result{.destination = &unlockedDestination(play, player.destination)};
    const Machine& machine = result.destination->machine;
    checkBet(play, machine, order.bet);

    // awardStars looks up the same map later, but a std::map does not move its elements, so this
    // reference stays valid.
    FreeSpinSeries& series = player.stays[player.destination].freeSpins;
    const bool isFree = series.left > 0;
    Bet bet = order.bet;
    BoosterType booster;
    // A free spin ignores the order's booster and costs nothing. A series begun with 10 lines at 5
    // holds an order of 20 lines at 50 to 10 at 5.
    if (isFree) {
        // Free spins won cheaply cannot be played dearly.
        bet = {std::min(bet.lines, series.bet.lines), std::min(bet.perLine, series.bet.perLine)};
    } else {
        booster = payForBooster(play, order, result);
        refuseUnless(player.coins >= bet.total(), "Not enough coins.");
        player.coins -= bet.total();
    }

    result.landing = land(machine, nextStops(machine, bet.lines), bet.lines);
    // A bet of 5 per line, a line pay of 12 and a factor of 2 win 120.
    result.coinsWon = bet.perLine * result.landing.linePay * booster.winFactor;
    // Free spins earn miles as well, by the bet after its limits.
    result.advance = fly(play, bet.total());
    result.starsPrize = awardStars(play, result, bet);
    player.coins += result.coinsWon + result.starsPrize;
    play.count(Feat::Spins);

    // Newly won spins are added before the played one is taken off: with 1 left, winning 10 leaves
    // 10 and the series goes on, where the other order could close it too early.
    series.left += result.landing.freeSpins + booster.freeSpins;
    if (isFree) {
        --series.left;
        ++series.played;
        series.won += result.coinsWon;
        // The exchange hands the totals to the result and leaves an empty series, so the next spin
        // is a paid one.
        if (series.left == 0) result.finishedSeries = std::exchange(series, {});
    } else if (series.left > 0) {
        series.bet = bet;
    }

    player.bonusGame.starsPrize = {}; // the client settles the stars of one spin before it asks for the next
    // This follows the reset above, which could otherwise wipe the stars prize handed over here.
    if (!result.landing.bonus.empty()) {
        const BonusPrizes prizes(play.world.bonusGame, result.landing.bonusPrizePerLine, bet.lines);
        result.bonusGame = {openBonusGame(play, prizes, bet.perLine, result.starsPrize), prizes};
    }
    return result;
}

} // namespace vevizir::server
