/*
 * Shows a win without and with its booster's factor, shortly after the pop-up registers, and turns
 * the picture to that booster's frame.
 */
#include "game/outcome/popup/BoosterWinPopUp.h"

#include "engine/ui/NumberFormat.h"
#include "game/model/shopping/ItemVO.h"
#include "game/outcome/SpinRules.h"

namespace vevizir::outcome {

void BoosterWinPopUp::showCoinsAnimation(double coinsWon, std::string_view boosterType) {
    constexpr double SMALLEST_WITHOUT_CENTS = 1000;
    const int digits = coinsWon < SMALLEST_WITHOUT_CENTS ? 2 : 0;

    BoosterWin& clip = require(_clip, "the booster win's clip");
    // The win already contains the factor, so dividing takes it out: 600 coins at a factor of 3
    // give 200 and 600, both with two digits because 600 is below 1000.
    clip.winNoBoosterTxt.setText(formatCurrency(coinsWon / winFactor(boosterType), digits));
    clip.boosterWinTxt.setText("= " + formatCurrency(coinsWon, digits));
    clip.boosterItems.stopAt(boosterType);
}

void BoosterWinPopUpMediator::onRegister() {
    constexpr Millis FILL_DELAY = 200ms;
    hideUnasked(SlotEvent::HIDE_BOOSTER_WIN_POP_UP);
    // The booster's type is read now, the spin result only when the timer fires.
    after(FILL_DELAY, [this, boosterType = require(slot->spinBooster, "the spin's booster").boosterType] {
        view->showCoinsAnimation(result().coinsWon, boosterType);
    });
}

} // namespace vevizir::outcome
