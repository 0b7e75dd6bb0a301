/*
 * Builds a player from one JSON entry, with the level read under a key that the caller chooses;
 * fields that are not read here, such as `isYou` and `tokens`, keep their defaults.
 */
#include "game/model/friend/PlayerVO.h"

namespace vevizir::inline model {

std::shared_ptr<PlayerVO> PlayerVO::fromJson(const Json& data, std::string_view levelKey) {
    return std::make_shared<PlayerVO>(PlayerVO{
        .name = data["fbName"].text(),
        .fbId = data["fbId"].text(),
        .id = data["id"].integer(),
        .index = data["index"].number(),
        .xp = data["xp"].number(),
        .level = data[levelKey].unsignedInteger(),
        .coins = data["coins"].number(),
        .frequentFlyerStatus = data["frequentFlyerStatus"].text(),
    });
}

} // namespace vevizir::inline model
