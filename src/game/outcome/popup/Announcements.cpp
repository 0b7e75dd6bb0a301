/*
 * Times two announcements from the moment their mediators register. Each sends its hide event when
 * its time is up; the bonus one asks for the game just before that, and the free-spin one first
 * shows its figure.
 */
#include "game/outcome/popup/Announcements.h"

#include "game/kit/FilterApplicator.h"
#include "game/outcome/SpinRules.h"

namespace vevizir::outcome {

void FreeSpinsPopUp::showFreeSpinsAnimation(unsigned count) {
    // The clip exists only after the view's creation is complete; an earlier call fails here.
    TextField& figure = require(_clip, "the free spins' clip").freeSpinsTxt;
    figure.setText(std::to_string(count));
    FilterApplicator::applyTextFilter(figure);
}

void FreeSpinsPopUpMediator::onRegister() {
    constexpr Millis SHOWN_FOR = 3200ms;
    after(COUNT_DELAY,
          [this] { view->showFreeSpinsAnimation(freeSpinsWon(slot->symbolValues, result().scatter.size())); });
    after(SHOWN_FOR, [this] { contextBus.send(view->hideEvent(SlotEvent::HIDE_FREE_SPINS_POP_UP)); });
}

void BonusGamePopUpMediator::onRegister() {
    constexpr Millis SHOWN_FOR = 4000ms;
    after(SHOWN_FOR, [this] {
        contextBus.send(SlotEvent::SHOW_BONUS_GAME);
        contextBus.send(view->hideEvent(SlotEvent::HIDE_BONUS_GAME_POP_UP));
    });
}

} // namespace vevizir::outcome
