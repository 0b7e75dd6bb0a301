/*
 * Handles what a spin changed in status, level and destinations, before its wins are shown. A step
 * with nothing to present sends the next check at once, in the order level, destination, spin
 * results. A step with something to present asks for its pop-up and returns, and the chain waits
 * for a later event.
 */
#include "game/outcome/chain/ProgressSteps.h"

#include "game/event/Events.h"

namespace vevizir::outcome {

void CheckFFPUpgradeCommand::execute(const Event&) {
    const auto& status = result().frequentFlyerStatus;
    if (!status) return contextBus.send(SlotEvent::CHECK_NEW_LEVEL);

    moduleBus.send(ClientEvent::SHOW_FREQUENT_FLYER_UPDATE_POP_UP);
    contextBus.send(SocialEvent::POST_FB_ACTION, {key::ffpId = status->id, key::fbObjectType = "frequent_flyer"});
}

void CheckNewLevelCommand::execute(const Event&) {
    const std::shared_ptr<LevelVo> level = result().newLevelData;
    // Only a higher level counts: for a player on level 7, a result with 7 passes on and one with
    // 8 goes through.
    if (!level || level->levelIndex <= require(user->currentLevel, "the player's level").levelIndex) {
        return contextBus.send(SlotEvent::CHECK_UNLOCKED_DESTINATION);
    }

    // Stored before the events go out. If the step ran again for the same result, the levels would
    // be equal and no second pop-up would follow.
    user->currentLevel = level;
    moduleBus.send(ClientEvent::USER_LEVEL_UPDATED, {key::levelData = level});
    contextBus.send(SlotEvent::SHOW_NEW_LEVEL_POP_UP);
    contextBus.send(SocialEvent::POST_FB_ACTION, {key::levelIndex = level->levelIndex, key::fbObjectType = "level"});
}

void ShowLevelUpSalePopUpCommand::execute(const Event&) {
    constexpr unsigned FIRST_LEVEL_WITH_SALE = 3;
    // The level step has already raised the player, so this compares the new level: going from 2
    // to 3 is enough, going from 1 to 2 is not.
    const bool saleIsDue = result().newLevelData && !result().unlockedDestination &&
                           require(user->currentLevel, "the player's level").levelIndex >= FIRST_LEVEL_WITH_SALE;
    if (!saleIsDue || !user->levelUpCurrencySale) return contextBus.send(SlotEvent::CHECK_UNLOCKED_DESTINATION);

    // Marks the sale as part of the chain, and is set before the request so that its closing event
    // is recognised.
    slot->levelUpSaleOpen = true;
    moduleBus.send(ClientEvent::SHOW_CURRENCY_SALE_POPUP, {key::isLevelUpSale = true});
}

// Only the sale's closing event reads and clears the flag, so each sale opened by the chain lets
// one closing event through. Other events go straight on.
void CheckUnlockedDestinationCommand::execute(const Event& event) {
    // The return-visit sale closes with the same event, and must not run the last spin's chain a second time.
    if (event.type == ClientEvent::HIDE_CURRENCY_SALE_POPUP && !std::exchange(slot->levelUpSaleOpen, false)) return;

    const auto& unlocked = result().unlockedDestination;
    const auto listed = unlocked ? destinations->getDestinationById(unlocked->id) : nullptr;
    // Passes on when the result names no destination, when the list does not have it, or when it
    // is no longer locked.
    if (!listed || listed->status != DestinationStatus::LOCKED) return contextBus.send(SlotEvent::CHECK_SPIN_RESULTS);

    contextBus.send(SlotEvent::SHOW_UNLOCKED_DESTINATION_POP_UP);
    moduleBus.send(ClientEvent::DESTINATION_UNLOCKED, {key::unlockedDestinationId = listed->id});
}

} // namespace vevizir::outcome
