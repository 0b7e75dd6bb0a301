/*
 * Shows the pop-ups that need figures from the spin or a special placing, and handles the events
 * that hide pop-ups. A show step puts up its view and returns, so the chain rests until a hide
 * event comes. The hide step then picks the way on, by the chosen destination first and by the
 * event's type after that, and removes the pop-up in every case.
 */
#include "game/outcome/chain/PopUpSteps.h"

#include "engine/ui/NumberFormat.h"
#include "game/event/Events.h"
#include "game/model/text/TextModel.h"
#include "game/outcome/SpinBalances.h"
#include "game/outcome/popup/BoosterWinPopUp.h"
#include "game/outcome/popup/FiveInARowPopUp.h"
#include "game/outcome/popup/FreeSpinResultsPopUp.h"
#include "game/outcome/popup/NewLevelPopUp.h"
#include "game/outcome/popup/UnlockedDestinationPopUp.h"

namespace vevizir::outcome {
namespace {

// A big win dismissed by a spin click does not go on to the pay lines; dismissed in another way it
// does. The other three types lead there without looking at the click.
bool leadsToPayLines(const Event& hideEvent) {
    if (hideEvent.type == SlotEvent::HIDE_BIG_WIN_POP_UP) return !hideEvent.get(key::isSpinClick);
    return hideEvent.type == SlotEvent::HIDE_MEGA_WIN_POP_UP || hideEvent.type == SlotEvent::HIDE_JACKPOT_POP_UP ||
           hideEvent.type == SlotEvent::HIDE_FIVE_IN_A_ROW_POP_UP;
}

} // namespace

void ShowFiveInARowPopUpCommand::execute(const Event&) {
    show(std::make_shared<FiveInARowPopUp>(slot->fiveInARowFacebookShareAssetLocation));
}

void ShowBoosterWinPopUpCommand::execute(const Event&) {
    constexpr double LIFT = 60;
    const auto overlay = std::make_shared<BoosterWinPopUp>();
    // Raises the overlay by 60 from its usual place. The win type step asks for it after any win
    // pop-up, and it is shown modeless.
    overlay->y -= LIFT;
    show(overlay, Modality::modeless);
}

void ShowNewLevelPopUpCommand::execute(const Event&) {
    const LevelVo& level = require(result().newLevelData, "the new level");
    applyExperience(result(), *user, moduleBus);
    // Credits the level's bonus without the winning lines; those come in with the server's
    // balance, when the pay lines start or the player travels.
    applyLevelUpCoins(result(), *balances, *user, moduleBus);

    show(std::make_shared<NewLevelPopUp>(std::to_string(level.levelIndex), level.levelUpBonus,
                                         level.facebookShareAssetLocation));
}

void ShowUnlockedDestinationPopUpCommand::execute(const Event&) {
    const auto& unlocked = require(result().unlockedDestination, "the unlocked destination");
    show(std::make_shared<UnlockedDestinationPopUp>(unlocked, destinations->getDestinationById(unlocked.id)));
}

void ShowFreeSpinResultsPopUpCommand::execute(const Event&) {
    const auto& series = require(result().freeSpinResults, "the summary of the free spins");
    show(std::make_shared<FreeSpinResultsPopUp>(
        TextModel::FreeSpinResults(formatCurrency(series.totalCoins, 2, ""), numberToText(series.totalSpins))));
    moduleBus.send(SoundEvent::SLOT_PLAY_FREE_SPIN_RESULTS);
}

void HidePopUpCommand::execute(const Event& event) {
    // Must come before the test of the event's type: a hide event that carries a destination would
    // otherwise send the chain on in a slot that is about to close.
    if (const auto chosen = event.get(key::selectedDestination)) travelTo(chosen);
    else if (event.type == SlotEvent::HIDE_UNLOCKED_DESTINATION_POP_UP) contextBus.send(SlotEvent::CHECK_SPIN_RESULTS);
    else if (leadsToPayLines(event)) contextBus.send(SlotEvent::SHOW_PAYLINE_ANIMATIONS);
    hide(event);
}

void HidePopUpCommand::travelTo(const std::shared_ptr<DestinationVO>& chosen) const {
    stopAutoSpinOnBonusOrScatter();
    // The pay-line step, which normally brings in the balances, is not reached after travelling.
    // They are therefore applied here, before the slot is asked to close.
    applyServerBalances(result(), balances->spin(), *balances, *user, moduleBus);
    moduleBus.send(SlotEvent::CLOSE_SLOT, {key::selectedDestination = chosen});
    moduleBus.send(DestinationSelectorEvent::DESTINATION_SELECTED,
                   {key::selectedDestination = chosen, key::closePrevious = true});
}

} // namespace vevizir::outcome
