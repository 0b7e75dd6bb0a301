#pragma once

#include "engine/json/Json.h"
#include "game/model/util/NotANumber.h"

#include <string>

namespace vevizir::inline model {

// One level of the player. Experience is counted in miles.
struct LevelVo {
    unsigned id = 0;
    unsigned levelIndex = 0; // the number that the player sees
    std::string facebookShareAssetLocation;
    double maxBet = NOT_A_NUMBER;                // per line
    double minXp = NOT_A_NUMBER;                 // where this level starts
    double maxXp = NOT_A_NUMBER;                 // where the next one starts
    double levelUpBonus = NOT_A_NUMBER;          // coins for reaching this level
    double nextLevelUpBonus = NOT_A_NUMBER;      // coins for reaching the next
    double userCoinsAfterLevelUp = NOT_A_NUMBER; // only when the level came with a spin
    double postcardCoinsBonus = NOT_A_NUMBER;
    double postcardTokensBonus = NOT_A_NUMBER;

    // Reads the player data's `CurrentLevelData` or a spin's `newLevelData`; throws when it is absent.
    static std::shared_ptr<LevelVo> fromJson(const Json& data);
};

// The player's next level-up.
struct LevelUpVO {
    double id = NOT_A_NUMBER;
    unsigned levelIndex = 0;
    std::string requiredXP;
    std::string levelUpBonus;
};

} // namespace vevizir::inline model
