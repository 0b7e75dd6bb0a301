/*
 * Shows the picture of the newly opened destination, and lets the main button share, close and
 * choose that destination in one tap.
 */
#include "game/outcome/popup/UnlockedDestinationPopUp.h"

#include "game/event/SoundEvent.h"

namespace vevizir::outcome {

void UnlockedDestinationPopUp::onCreationComplete() {
    place<UnlockedDestination>().showDestinationArt(_unlocked.unlockedDestinationAssetLocation);
}

void UnlockedDestinationPopUp::onMainButton() {
    shareIfTicked();
    // Leaving by this button is tracked as a close too, under a label of its own.
    trackClose("unlocked_destination_play_destination");
    // Only this way out names a destination; the inherited close button raises the hide event
    // without one.
    raise(hideEvent(hideType, {key::selectedDestination = _destination}));
}

Event UnlockedDestinationPopUp::describe(const Event& share) const {
    return share.with({key::destinationName = _unlocked.name,
                       key::facebookShareAssetLocation = _unlocked.facebookShareAssetLocation});
}

void UnlockedDestinationPopUpMediator::onShown() {
    constexpr Millis FANFARE_DELAY = 500ms;
    after(FANFARE_DELAY, [this] { moduleBus.send(SoundEvent::SLOT_DESTINATION_UNLOCKED); });
}

} // namespace vevizir::outcome
