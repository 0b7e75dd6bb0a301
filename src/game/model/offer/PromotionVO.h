#pragma once

#include <string>

namespace vevizir::inline model {

// A promotion that was credited to the player at start-up.
struct PromotionVO {
    int id = 0;
    std::string title;
    int bonusCoins = 0;
    int bonusTokens = 0;
    int bonusMiles = 0;
};

} // namespace vevizir::inline model
