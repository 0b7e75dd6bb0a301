/*
 * Writes a spin's coins, tokens and experience into the player's record and sends the new figures
 * on the module bus. Coins and tokens go through the balance book together with a moment, so a
 * caller must pass the moment of the same spin as the result. The record changes before its event
 * goes out, so a listener finds the same figure in both.
 */
#include "game/outcome/SpinBalances.h"

#include "engine/core/Failure.h"
#include "game/event/ClientEvent.h"

#include <cmath>

namespace vevizir::outcome {

void applyLevelUpCoins(const SpinResultVO& result, BalanceBook& balances, UserModel& user, const BusPort& moduleBus) {
    user.coins =
        balances.coinsNow(balances.spin(), require(result.newLevelData, "the new level").userCoinsAfterLevelUp);
    moduleBus.send(ClientEvent::USER_COINS_AMOUNT_INCREASED, {key::coinsAmount = user.coins});
}

void applyServerBalances(const SpinResultVO& result, const BalanceBook::Moment& spin, BalanceBook& balances,
                         UserModel& user, const BusPort& moduleBus) {
    // Kept from before the overwrite to tell the direction: for a spin that is not overtaken, 500
    // to 700 is an increase and 500 to 450 a plain update.
    const double coinsBefore = user.coins;
    user.coins = balances.coinsNow(spin, result.userCoinsAfterSpin);
    // A later balance has brought the win along, but the control bar has yet to show it.
    const bool increased = user.coins > coinsBefore || balances.isOvertaken(spin);
    moduleBus.send(increased ? ClientEvent::USER_COINS_AMOUNT_INCREASED : ClientEvent::USER_COINS_AMOUNT_UPDATED,
                   {key::coinsAmount = user.coins});

    user.tokens = balances.tokensNow(spin, result.userTokensAfterSpin);
    moduleBus.send(ClientEvent::USER_TOKENS_AMOUNT_UPDATED, {key::tokensAmount = user.tokens});

    applyExperience(result, user, moduleBus);
}

void applyExperience(const SpinResultVO& result, UserModel& user, const BusPort& moduleBus) {
    // A figure that is not finite leaves the stored experience alone, yet the event still goes out
    // with the level's bounds.
    if (std::isfinite(result.xp)) user.xp = result.xp;
    const LevelVo& level = require(user.currentLevel, "the player's level");
    moduleBus.send(ClientEvent::USER_XP_AMOUNT_UPDATED,
                   {key::xpAmount = user.xp, key::minXp = level.minXp, key::maxXp = level.maxXp});
}

bool creditStarsPrize(const StarsData& stars, const BalanceBook::Moment& spin, BalanceBook& balances, UserModel& user,
                      const BusPort& moduleBus) {
    if (stars.slotStarsPrize <= 0) return false;
    user.coins = balances.coinsWithPrize(spin, stars.slotStarsPrize);
    moduleBus.send(ClientEvent::USER_COINS_AMOUNT_INCREASED, {key::coinsAmount = user.coins});
    return true;
}

} // namespace vevizir::outcome
