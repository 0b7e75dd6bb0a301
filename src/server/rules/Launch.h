#pragma once

#include "server/rules/Player.h"

#include <optional>

namespace vevizir::server {

struct DailyBonus {
    Amount base; // nothing when today's has been paid
    Amount total;
    double dayMultiplier = 0;
};

// What the start of the game has brought the player. All of it is credited already.
struct Launch {
    bool firstTimer = false;
    bool downgraded = false;
    DailyBonus dailyBonus;
    std::optional<Reward> promotion;
};

// Settles everything that follows from the date: the frequent-flyer review, the daily bonus, gifts and one promotion.
Launch launch(Play& play);

// Puts the reward for sharing a level-up aside for the next launch.
void rewardSharing(Play& play);

} // namespace vevizir::server
