/*
 * Reports the end of a visit to the server, then clears up the model and the lobby page behind it,
 * and announces destination 1 to the module bus.
 */
#include "game/service/visit/EndGameService.h"

#include "game/event/FeatureEvents.h"

namespace vevizir::inline service {

void EndGameCommand::execute(const Event& event) {
    service->requestEndGame();
    // With a next destination in the event, the model keeps its selection and the page stays.
    if (event.get(key::selectedDestination)) return;
    destinations->selectedDestination = nullptr;
    social->scrollPageUp();
}

void ShowSelectedDestinationCommand::execute(const Event&) {
    constexpr int FIRST_DESTINATION_ID = 1;
    moduleBus.send(DestinationSelectorEvent::DESTINATION_SELECTED,
                   {key::selectedDestination = destinations->getDestinationById(FIRST_DESTINATION_ID),
                    key::closePrevious = false});
}

} // namespace vevizir::inline service
