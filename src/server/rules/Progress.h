#pragma once

#include "server/rules/Player.h"

#include <optional>

namespace vevizir::server {

struct LevelUp {
    const Level* level = nullptr;
    Amount bonus; // of every level passed
    const Destination* unlocked = nullptr;
};

struct Advance {
    std::optional<LevelUp> levelUp;
    bool upgraded = false;
};

Player newPlayer(const World& world, bool guest, Time now);

// Adds miles to the experience and to the frequent-flyer period, and pays for the levels reached.
Advance fly(Play& play, Amount miles);

// Closes the frequent-flyer periods that have run out; each with too few miles costs one status. Answers whether the
// status fell.
bool reviewStatus(Play& play);

const Programme* nextProgramme(const Play& play); // nullptr at the highest status
Time timeLeftInPeriod(const Play& play);

bool hasEarned(const Play& play, const Badge& badge);

} // namespace vevizir::server
