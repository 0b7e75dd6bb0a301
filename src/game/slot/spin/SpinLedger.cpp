/*
 * Enters a spin's result into the player's models and sends the events that tell other parts of
 * the change. enterProgress() handles what is independent of the reels, while enterWinnings() and
 * enterAwards() settle the rest for a player who has left. Both of these pass on the moment that
 * endVisit() stored in _lastSpin, so endVisit() has to run before them.
 */
#include "game/slot/spin/SpinLedger.h"

#include "engine/core/Failure.h"
#include "game/event/ClientEvent.h"
#include "game/outcome/SpinBalances.h"
#include "game/outcome/SpinRules.h"

namespace vevizir::slot {

Event frequentFlyerStatusEvent(const UserModel& user) {
    return {ClientEvent::USER_FREQUENT_FLYER_STATUS_UPDATED,
            {key::frequentFlyerStatus = user.frequentFlyerStatus,
             key::remainingMiles = user.frequentFlyerMilesRemaining,
             key::remainingDays = user.frequentFlyerDaysRemaining,
             key::isHighestProgram = user.isHighestFrequentFlyerProgram}};
}

void SpinLedger::enterProgress(const SpinData& spin) {
    const SpinResultVO& result = *spin.spinResultVo;
    outcome::applyExperience(result, *user, moduleBus);

    if (const auto& gift = spin.updatedGiftItem) {
        // The answer carries only the item's id. The inventory item is attached first, so that the
        // model and the listeners of GIFT_UPDATED get a gift that has it.
        gift->itemVO = shopping->getGameshopInventoryItemByID(gift->itemId);
        user->updateGift(*gift);
        moduleBus.send(ClientEvent::GIFT_UPDATED, {key::updatedGift = gift});
    }
    // A spin without a sale leaves an earlier offer standing.
    if (result.currencySaleVO) user->levelUpCurrencySale = result.currencySaleVO;
    if (result.frequentFlyerStatus) enterStatus(*result.frequentFlyerStatus);
}

void SpinLedger::enterStatus(const FrequentFlyerStatusData& status) {
    user->frequentFlyerProgramId = status.id;
    user->frequentFlyerStatus = status.status;
    // Miles below zero are stored as "0": "-120" becomes "0", while "350" is kept as the text it
    // came as.
    user->frequentFlyerMilesRemaining = textToNumber(status.remainingMiles) < 0 ? "0" : status.remainingMiles;
    user->frequentFlyerDaysRemaining = status.remainingDays;
    user->frequentFlyerHoursRemaining = status.remainingHours;
    user->frequentFlyerMinutesRemaining = status.remainingMinutes;
    user->isHighestFrequentFlyerProgram = status.highestProgram;
    user->frequentFlyerCumulativeMiles = status.cumulativeMiles;
    // The event is built from the model, so it must follow the assignments above.
    moduleBus.send(frequentFlyerStatusEvent(*user));
}

void SpinLedger::enterWinnings(const SpinResultVO& result) {
    const auto& level = result.newLevelData;
    // The level only ever rises here. With the player at level index 12, a result with 11 or 12
    // changes nothing and one with 13 is entered. The player's level is required only when the
    // result brings one.
    if (level && level->levelIndex > require(user->currentLevel, "the player's level").levelIndex) {
        user->currentLevel = level;
        moduleBus.send(ClientEvent::USER_LEVEL_UPDATED, {key::levelData = level});
    }
    if (result.unlockedDestination) {
        const auto unlocked = destinations->getDestinationById(result.unlockedDestination->id);
        // A destination that is unknown or no longer locked sends nothing, so an unlock already
        // entered is not announced again.
        if (unlocked && unlocked->status == DestinationStatus::LOCKED) {
            moduleBus.send(ClientEvent::DESTINATION_UNLOCKED, {key::unlockedDestinationId = unlocked->id});
        }
    }
    outcome::applyServerBalances(result, _lastSpin, *balances, *user, moduleBus);
}

void SpinLedger::enterAwards(const SpinResultVO& result) {
    const StarsData& stars = *result.starsData;
    // The stars go to the destination remembered at injection, not to the one selected now.
    for (const EventType& award : outcome::takeNewStars(stars, require(_destination, "the visit's destination"))) {
        // The lobby lights the star on this event, but a slot that has opened meanwhile would take it for its own.
        if (!injector().has<SlotModel>()) moduleBus.send(award);
    }
    outcome::creditStarsPrize(stars, _lastSpin, *balances, *user, moduleBus);
    user->mergeBadges(result.badges);
}

} // namespace vevizir::slot
