#pragma once

#include "server/rules/Player.h"

namespace vevizir::server {

// What the rankings show of someone.
struct Standing {
    Amount xp;
    Amount coins;
    int programme = 0;
    Amount lastBigWin;
    Time lastBigWinAt = 0;
};

Standing standingOf(const Player& player);

// A made-up friend plays a little each day from the day the player joined; the figures follow from the time alone.
Standing standingOf(const Play& play, const Friend& person);

} // namespace vevizir::server
