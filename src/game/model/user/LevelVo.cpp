/*
 * Builds a level record from one JSON object and hands it out under shared ownership.
 */
#include "game/model/user/LevelVo.h"

namespace vevizir::inline model {

std::shared_ptr<LevelVo> LevelVo::fromJson(const Json& data) {
    // The key userCoins fills userCoinsAfterLevelUp, the one field named differently from its key.
    // The maximum bet is read as an unsigned whole number and then widened to double.
    return std::make_shared<LevelVo>(LevelVo{
        .id = data["id"].unsignedInteger(),
        .levelIndex = data["levelIndex"].unsignedInteger(),
        .facebookShareAssetLocation = data["facebookShareAssetLocation"].text(),
        .maxBet = static_cast<double>(data["maxBet"].unsignedInteger()),
        .minXp = data["minXp"].number(),
        .maxXp = data["maxXp"].number(),
        .levelUpBonus = data["levelUpBonus"].number(),
        .nextLevelUpBonus = data["nextLevelUpBonus"].number(),
        .userCoinsAfterLevelUp = data["userCoins"].number(),
        .postcardCoinsBonus = data["postcardCoinsBonus"].number(),
        .postcardTokensBonus = data["postcardTokensBonus"].number(),
    });
}

} // namespace vevizir::inline model
