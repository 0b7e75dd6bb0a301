/*
 * Replaces the level-up kept in GameModel with the one from a loaded answer and then announces it,
 * inside guarded so that a failure sends no event.
 */
#include "game/service/player/LevelUpDataLoaderService.h"

#include "game/event/ClientEvent.h"

namespace vevizir::inline service {

void LevelUpDataParser::parse(std::string_view answer, GameModel& game) const {
    // An answer without this section fails here, before the old level-up is touched.
    const Json data = readAnswer(answer).required("LevelUpData");
    game.levelUpData = std::make_shared<LevelUpVO>(LevelUpVO{
        .id = data["id"].number(),
        .levelIndex = data["levelIndex"].unsignedInteger(),
        .requiredXP = data["maxXp"].text(),
        .levelUpBonus = data["levelUpBonus"].text(),
    });
}

void LevelUpDataLoaderService::handleLoadComplete(const std::string& answer) {
    guarded([&] {
        parser->parse(answer, *game);
        contextBus.send(ClientEvent::LEVEL_UP_DATA_RECEIVED);
    });
}

} // namespace vevizir::inline service
