/*
 * On registering, arranges for the big win to hide unasked, then after the shared delay counts up
 * its coins evenly over four seconds, with sound.
 */
#include "game/outcome/popup/BigWinPopUp.h"

#include "game/event/SoundEvent.h"

namespace vevizir::outcome {

void BigWinPopUp::showCoinsAnimation(double coinsWon) {
    require(_clip, "the big win's clip").coinsWon.start(coinsWon, 4s, Ease::linear);
}

void BigWinPopUpMediator::onRegister() {
    hideUnasked(SlotEvent::HIDE_BIG_WIN_POP_UP);
    after(COUNT_DELAY, [this] {
        view->showCoinsAnimation(result().coinsWon);
        moduleBus.send(SoundEvent::COINS_FALLING);
    });
}

} // namespace vevizir::outcome
