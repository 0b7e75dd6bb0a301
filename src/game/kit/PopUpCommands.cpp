/*
 * Puts a pop-up on its layer together with a mediator, and takes it off again when a hide event
 * names it.
 */
#include "game/kit/PopUpCommands.h"

#include "engine/framework/MediatorMap.h"
#include "game/event/Keys.h"

namespace vevizir::inline kit {

void PopUpCommand::show(const std::shared_ptr<DisplayObject>& popUp, Modality modality) const {
    PopUpLayer::addPopUp(popUp, modality);
    try {
        mediatorMap().createMediator(*popUp);
    } catch (...) {
        // Without its mediator nothing could ever close it.
        PopUpLayer::removePopUp(*popUp);
        // Only the adding is undone; the caller still learns of the failure.
        throw;
    }
}

void PopUpCommand::hide(const Event& hideEvent) {
    if (const auto popUp = hideEvent.get(key::panelOwner)) PopUpLayer::removePopUp(*popUp);
}

} // namespace vevizir::inline kit
