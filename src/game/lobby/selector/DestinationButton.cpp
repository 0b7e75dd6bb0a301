/*
 * Switches a destination's poster between its playable, locked and announced looks. Each switch
 * sets the frame, the hand cursor and the press listeners together. Becoming playable or locked
 * also blanks the price text, so a price has to be set after the state.
 */
#include "game/lobby/selector/DestinationButton.h"

#include "game/service/asset/CachedPicture.h"

namespace vevizir::lobby {

DestinationButton::DestinationButton() : VTButton("DestinationButton") {
    newTagMc.visible = false;
    labelTxt.visible = false;
    hideUnlockPrice();
    hitArea = shared(part("hitAreaMc"));
    starsDisplay.hide();
    handCursor = false;
}

void DestinationButton::setEnable(bool enable) {
    _isEnable = enable;
    // Takes the same path as unlocking, so a repeated call on a playable button simply brings back
    // its resting frame.
    if (enable) return showPlayable();
    removeEventListeners();
    handCursor = false;
    showLockedOver();
}

void DestinationButton::setLocked(bool locked) {
    labelTxt.visible = locked;
    if (!locked) return showPlayable();
    removeEventListeners();
    handCursor = false;
    setUnlockPrice("");
    showLockedOver();
}

void DestinationButton::showPlayable() {
    addEventListeners();
    handCursor = true;
    stopAt(ENABLE);
    setUnlockPrice("");
    starsDisplay.show();
}

void DestinationButton::showAnnouncement(std::string_view label) {
    removeEventListeners();
    handCursor = false;
    stopAt(label);
}

void DestinationButton::showDestinationArt(const std::string& url) {
    if (url.empty()) fail("a destination has no picture");
    const auto picture = destinationBkgPlaceholderMc.add<CachedPicture>();
    picture->loader().box = destinationBkgPlaceholderMc.localBounds();
    picture->load(url);
}

void DestinationButton::awardStars(unsigned count) {
    // A count above STAR_COUNT leaves the lights as they were.
    if (count <= StarWinDisplay::STAR_COUNT) starsDisplay.enableStarsUpTo(count);
}

} // namespace vevizir::lobby
