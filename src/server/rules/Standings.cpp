/*
 * Gives real players and made-up friends the same form for the rankings: a player's figures are
 * copied, while a friend's are computed afresh from the clock and nothing is stored.
 */
#include "server/rules/Standings.h"

#include <algorithm>

namespace vevizir::server {
namespace {

constexpr double DAILY_GROWTH = 0.02; // of the experience that a friend began with

// The ranges of a friend's purse and last win, in highest bets per line.
constexpr int LEAST_COINS = 300;
constexpr int COINS_SPREAD = 1200;
constexpr int LEAST_WIN = 40;
constexpr int WIN_SPREAD = 200;

} // namespace

Standing standingOf(const Player& player) {
    return {player.xp, player.coins, player.flyer.programme, player.lastBigWin, player.lastBigWinAt};
}

Standing standingOf(const Play& play, const Friend& person) {
    const Day days = std::max<Day>(0, dayOf(play.now) - dayOf(play.player.joinedAt));
    // Growth is linear, not compound: 1000 becomes 1200 after 10 days.
    const Amount xp = person.xp + person.xp.scaled(DAILY_GROWTH) * days;
    const Amount maxBet = play.world.levelAt(xp).maxBet;
    const auto statusesReached = std::ranges::count_if(
        play.world.programmes, [&](const Programme& programme) { return programme.requiredMiles <= person.xp; });

    const Time thisHour = play.now - play.now % HOUR;
    // The seed changes with the hour and the friend, so repeated calls within an hour agree.
    Random luck(thisHour * play.world.numberOf(person));
    // Braces evaluate from left to right, so reordering the draws would change the figures. Coins
    // come to 300 to 1499 highest bets.
    return {.xp = xp,
            .coins = maxBet * (LEAST_COINS + luck.below(COINS_SPREAD)),
            .programme = std::max(0, static_cast<int>(statusesReached) - 1),
            .lastBigWin = maxBet * (LEAST_WIN + luck.below(WIN_SPREAD)),
            .lastBigWinAt = thisHour - luck.below(HOUR)};
}

} // namespace vevizir::server
