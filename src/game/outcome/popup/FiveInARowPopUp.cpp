/*
 * Places the picture and a zero with the controls hidden, starts the count after COUNT_DELAY, and
 * lets the end of the count bring the controls in. The mediators supply the amount and, when the
 * player shares, add the slot's picture and name to the event.
 */
#include "game/outcome/popup/FiveInARowPopUp.h"

#include "engine/tween/Tween.h"

namespace vevizir::outcome {

void FiveInARowPopUp::onCreationComplete() {
    _clip = &place<FiveInARow>();
    _clip->showFiveInARowArt(_artLocation);
    _clip->coinsWon.showZero();
    setControlsVisible(false);
}

void FiveInARowPopUp::showCoinsAnimation(double coinsWon) {
    FiveInARow& clip = require(_clip, "the five-in-a-row clip");
    clip.coinsWon.start(coinsWon, 8s, Ease::quadOut, [this] { growControls(); });
}

void FiveInARowPopUp::growControls() {
    setControlsVisible(true);
    for (DisplayObject* control : controls()) {
        // Out of its middle: its origin is a corner.
        const Rect place = control->bounds();
        // The tween runs from these values to the present ones, so they describe the start: a
        // control at x 100 that is 80 wide grows out of x 140.
        tween(*this, *control, 0.5s)
            .scale(0)
            .x(place.x + place.width / 2)
            .y(place.y + place.height / 2)
            .delay(0.5s)
            .ease(Ease::bounceOut)
            .reversed();
    }
}

void FiveInARowPopUpMediator::onShown() {
    after(COUNT_DELAY, [this] { view->showCoinsAnimation(result().coinsWon); });
}

Event FiveInARowPopUpMediator::complete(const Event& share) const {
    return share.with({key::fiveInARowFacebookShareAssetLocation = slot->fiveInARowFacebookShareAssetLocation,
                       key::destinationName = slot->name});
}

Event JackpotPopUpMediator::complete(const Event& share) const {
    // The same picture goes out under both keys, since the base call has already added the
    // five-in-a-row one.
    return FiveInARowPopUpMediator::complete(share).with(
        {key::jackpotFacebookShareAssetLocation = slot->fiveInARowFacebookShareAssetLocation});
}

} // namespace vevizir::outcome
