/*
 * Turns a loaded badge answer into the entries of BadgeModel: handleLoadComplete has the parser
 * refill the model and then announces it, both inside guarded, so a parse that throws sends no
 * event.
 */
#include "game/service/player/BadgeInventoryDataLoaderService.h"

#include "game/event/ClientEvent.h"

namespace vevizir::inline service {

void BadgeInventoryDataParser::parse(std::string_view answer, BadgeModel& model) const {
    // The whole list is built from new BadgeVO objects before it is assigned, so an entry that
    // throws leaves the old catalogue in place.
    model.badges = readAnswer(answer)["BadgeInventoryData"].map([](const Json& data) {
        return std::make_shared<BadgeVO>(BadgeVO{
            .id = data["id"].integer(),
            .name = data["title"].text(),
            .requirements = data["description"].text(),
            .artLocationOn = data["artLocation"].text(),
            .artLocationOff = data["artLocationOff"].text(),
            .type = data["type"].text(),
            .level = data["level"].number(),
            .quota = data["quota"].number(),
        });
    });
}

void BadgeInventoryDataLoaderService::handleLoadComplete(const std::string& answer) {
    guarded([&] {
        parser->parse(answer, *badges);
        contextBus.send(ClientEvent::BADGE_INVENTORY_DATA_RECEIVED);
    });
}

} // namespace vevizir::inline service
