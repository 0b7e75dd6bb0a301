/*
 * Takes a hide event through up to three steps, of which only the removal always happens; the
 * other two depend on keys that the event carries.
 */
#include "game/popup/HideCommands.h"

#include "game/event/Events.h"

namespace vevizir::popup {

void HidePopUpCommand::execute(const Event& event) {
    if (const auto destination = event.get(key::selectedDestination)) {
        moduleBus.send(DestinationSelectorEvent::DESTINATION_SELECTED,
                       {key::selectedDestination = destination, key::closePrevious = false});
    }
    hide(event);
    if (event.get(key::showInviteFriendsPopUp)) moduleBus.send(ClientEvent::SHOW_INVITE_FRIENDS_POPUP);
}

} // namespace vevizir::popup
