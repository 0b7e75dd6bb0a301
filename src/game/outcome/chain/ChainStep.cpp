#include "game/outcome/chain/ChainStep.h"

#include "game/event/Events.h"

namespace vevizir::outcome {

void ChainStep::stopAutoSpinOnBonusOrScatter() const {
    if (hasBonusOrScatter()) contextBus.send(SlotEvent::STOP_AUTO_SPIN);
}

void ChainStep::postStory(std::string objectType, std::initializer_list<PayloadEntry> details) const {
    const Event story(SocialEvent::POST_FB_ACTION,
                      {key::destinationId = destination().id, key::fbObjectType = std::move(objectType)});
    contextBus.send(story.with(details));
}

void ChainStep::applyServerBalances() const {
    const bool increased = result().userCoinsAfterSpin > user->coins;
    user->coins = result().userCoinsAfterSpin;
    moduleBus.send(increased ? ClientEvent::USER_COINS_AMOUNT_INCREASED : ClientEvent::USER_COINS_AMOUNT_UPDATED,
                   {key::coinsAmount = user->coins});

    user->tokens = result().userTokensAfterSpin;
    moduleBus.send(ClientEvent::USER_TOKENS_AMOUNT_UPDATED, {key::tokensAmount = user->tokens});

    user->xp = result().xp;
    announceXp();
}

void ChainStep::announceXp() const {
    const LevelVo& level = require(user->currentLevel, "the player's level");
    moduleBus.send(ClientEvent::USER_XP_AMOUNT_UPDATED,
                   {key::xpAmount = user->xp, key::minXp = level.minXp, key::maxXp = level.maxXp});
}

} // namespace vevizir::outcome
