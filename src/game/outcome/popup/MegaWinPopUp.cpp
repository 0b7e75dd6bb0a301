/*
 * Hides the controls as soon as the clip is placed, starts the count after COUNT_DELAY, and shows
 * them again from the count's completion callback.
 */
#include "game/outcome/popup/MegaWinPopUp.h"

#include "engine/ui/NumberFormat.h"

namespace vevizir::outcome {

void MegaWinPopUp::onCreationComplete() {
    _clip = &place<MegaWin>();
    setControlsVisible(false);
}

void MegaWinPopUp::showCoinsAnimation(double coinsWon) {
    MegaWin& clip = require(_clip, "the mega win's clip");
    // This callback is the one place that brings the buttons back, so the player can neither share
    // nor close by them until the 7.3 seconds are over.
    clip.coinsWon.start(coinsWon, 7.3s, Ease::linear, [this] { setControlsVisible(true); });
}

void MegaWinPopUpMediator::onShown() {
    after(COUNT_DELAY, [this] { view->showCoinsAnimation(result().coinsWon); });
}

Event MegaWinPopUpMediator::complete(const Event& share) const {
    return share.with({key::megaWinFacebookShareAssetLocation = slot->megaWinFacebookShareAssetLocation,
                       key::destinationName = slot->name, key::coinsWonText = formatCurrency(result().coinsWon)});
}

} // namespace vevizir::outcome
