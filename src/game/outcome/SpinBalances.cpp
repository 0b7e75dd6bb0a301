#include "game/outcome/SpinBalances.h"

#include "engine/core/Failure.h"
#include "game/event/ClientEvent.h"

#include <cmath>

namespace vevizir::outcome {
namespace {

void take(double& held, double figure) {
    if (std::isfinite(figure)) held = figure;
}

} // namespace

void applyLevelUpCoins(const SpinResultVO& result, UserModel& user, const BusPort& moduleBus) {
    take(user.coins, require(result.newLevelData, "the new level").userCoinsAfterLevelUp);
    moduleBus.send(ClientEvent::USER_COINS_AMOUNT_INCREASED, {key::coinsAmount = user.coins});
}

void applyServerBalances(const SpinResultVO& result, UserModel& user, const BusPort& moduleBus) {
    const double coinsBefore = user.coins;
    take(user.coins, result.userCoinsAfterSpin);
    const bool increased = user.coins > coinsBefore;
    moduleBus.send(increased ? ClientEvent::USER_COINS_AMOUNT_INCREASED : ClientEvent::USER_COINS_AMOUNT_UPDATED,
                   {key::coinsAmount = user.coins});

    take(user.tokens, result.userTokensAfterSpin);
    moduleBus.send(ClientEvent::USER_TOKENS_AMOUNT_UPDATED, {key::tokensAmount = user.tokens});

    applyExperience(result, user, moduleBus);
}

void applyExperience(const SpinResultVO& result, UserModel& user, const BusPort& moduleBus) {
    take(user.xp, result.xp);
    const LevelVo& level = require(user.currentLevel, "the player's level");
    moduleBus.send(ClientEvent::USER_XP_AMOUNT_UPDATED,
                   {key::xpAmount = user.xp, key::minXp = level.minXp, key::maxXp = level.maxXp});
}

bool creditStarsPrize(const StarsData& stars, UserModel& user, const BusPort& moduleBus) {
    if (stars.slotStarsPrize <= 0) return false;
    user.coins += stars.slotStarsPrize;
    moduleBus.send(ClientEvent::USER_COINS_AMOUNT_INCREASED, {key::coinsAmount = user.coins});
    return true;
}

} // namespace vevizir::outcome
