/*
 * Turns the events of loading, betting and spinning into calls on the pay lines, and passes what
 * the view raises on to the two buses. The buttons are locked by the start of a spin and come free
 * again at several later points, for the most part only if the slot does not spin by itself.
 */
#include "game/slot/lines/BetLinesMediator.h"

#include "game/event/Events.h"

namespace vevizir::slot {

void BetLinesMediator::onRegister() {
    contextBus.on(SlotEvent::ARRANGE_BET_LINE_ASSETS, [this](const Event& e) {
        view->arrangeAssets(static_cast<unsigned>(slot->betLines.size()), *e[key::domain]);
        // Sent once the art stands, because the load chain goes on from this event and reads the
        // domain from it.
        contextBus.send(SlotEvent::BET_LINE_ASSETS_ARRANGED, {key::domain = e[key::domain]});
    });
    contextBus.on(SlotEvent::BET_LINES_UPDATED,
                  [this](const Event& e) { view->updateSelectedBetLines(slot->linesBet, e.get(key::hideLines)); });

    contextBus.on(SlotEvent::START_SPIN, [this] { view->startSpin(); });
    contextBus.on(SlotEvent::SPIN_COMPLETED, [this] { unlockUnlessRepeating(); });
    contextBus.on(SlotEvent::START_PAYLINE_ANIMATIONS, [this] {
        unlockUnlessRepeating();
        view->showWinAnimations(require(slot->spinResult(), "the spin result"));
    });
    contextBus.on(SlotEvent::STOP_PAYLINE_ANIMATIONS, [this] {
        view->stopWinAnimations();
        // Stopping alone sets the won lines back to full alpha, which would leave them all in
        // view.
        view->hideBetLines();
    });
    contextBus.on(SlotEvent::SPIN_PROCESS_COMPLETED, [this] { unlockUnlessRepeating(); });
    moduleBus.on(ClientEvent::INSUFFICIENT_COINS, [this] {
        // Interrupted rather than stopped, so that a first pass cut short still counts as
        // completed.
        view->interruptWinAnimations();
        view->unlockBetLineButtons();
    });

    relay(view, contextBus,
          {SlotEvent::UPDATE_BET_LINES, SlotEvent::START_WILD_SYMBOL_ANIMATIONS,
           SlotEvent::PAYLINE_ANIMATIONS_COMPLETED});
    relay(view, moduleBus, {SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED});
}

void BetLinesMediator::unlockUnlessRepeating() {
    if (!slot->spinsByItself()) view->unlockBetLineButtons();
}

} // namespace vevizir::slot
