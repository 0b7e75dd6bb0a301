/*
 * Fetches the destination list and turns the JSON answer into records in DestinationModel. The
 * configuring command maps the service, the parser and the request command, then sends the
 * request. When the answer arrives, the parser fills the model before the list is announced, so a
 * listener can read the model as soon as it hears the event.
 */
#include "game/lobby/selector/DestinationData.h"

#include "engine/core/Log.h"
#include "game/event/FeatureEvents.h"
#include "game/service/http/AnswerBounds.h"

namespace vevizir::lobby {
namespace {

std::shared_ptr<DestinationVO> readDestination(const Json& data) {
    auto destination = std::make_shared<DestinationVO>();
    destination->id = data["id"].integer();
    destination->index = data["index"].unsignedInteger();
    destination->name = data.required("name").text();
    destination->status = destinationStatusFromText(data["status"].text());
    destination->requiredLevel = data["requiredLevel"].unsignedInteger();
    destination->className = data["buttonClass"].text();
    destination->buttonAssetLocation = data["buttonAssetLocation"].text();
    destination->facebookShareAssetLocation = data["facebookShareAssetLocation"].text();
    destination->newRelease = data["newRelease"].flag();
    destination->listedUnlockPrice = data["unlockPrice"].text();

    // The name takes part in working out the art's address, so it has to be read before this.
    destination->collectionArtLocation =
        DestinationVO::collectionArtLocationFor(data["collectionArtUrl"].text(), destination->name);
    destination->collectionCoins = data["collectionCoins"].number();
    destination->collectionBoosterIds = data["collectionBoosters"].integers();
    destination->collectionCompleted = data["collectionCompleted"].flag();

    // The five flags go to setStars by position, so two swapped ones would still compile and
    // credit the wrong star.
    const Json stars = data.required("slotStars");
    destination->setStars(stars["bigWinStar"].flag(), stars["megaWinStar"].flag(), stars["fiveInARowStar"].flag(),
                          stars["scatterStar"].flag(), stars["bonusGameStar"].flag());
    return destination;
}

} // namespace

void DestinationDataParser::parse(std::string_view answer, DestinationModel& model) const {
    const Json list = atMost(readAnswer(answer)["DestinationData"], most::DESTINATIONS, "destinations");
    for (const auto& destination : list.map(readDestination)) {
        model.addDestination(destination);
    }
    // Set last, since the selector's mediator takes this flag to mean that the list can be shown.
    model.listReceived = true;
}

void DestinationDataLoaderService::requestData(const std::string& url) {
    trace("REQUESTING DESTINATION DATA");
    request(url);
}

void DestinationDataLoaderService::handleLoadComplete(const std::string& answer) {
    trace("DESTINATION DATA LOADED SUCCESSFULLY");
    guarded([&] {
        // If parse throws, the send is skipped and no listener is told of a list.
        parser->parse(answer, *destinationModel);
        contextBus.send(DestinationSelectorEvent::DESTINATION_DATA_RECEIVED,
                        {key::destinations = destinationModel->destinations});
    });
}

void ConfigureDestinationSelectorModuleCommand::execute(const Event&) {
    injector().mapSingleton<IDestinationDataLoaderService>();
    injector().mapSingleton<IDestinationDataParser>();
    // The service, the parser and this command must all be mapped before the send below, which
    // sets the command off. It answers the first request only.
    contextBus.map(once<RequestDestinationDataCommand>(DestinationSelectorEvent::REQUEST_DESTINATION_DATA));
    contextBus.send(DestinationSelectorEvent::REQUEST_DESTINATION_DATA);
}

} // namespace vevizir::lobby
