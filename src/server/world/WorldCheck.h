#pragma once

#include "server/world/World.h"

#include <stdexcept>

namespace vevizir::server {

inline void require(bool holds, const std::string& fault) {
    if (!holds) throw std::runtime_error(fault);
}

// Each throws std::runtime_error for data that the server or the client could not play by.
void checkEconomy(const Economy& economy);
void checkLevels(const World& world);
void checkProgrammes(const std::vector<Programme>& programmes);
void checkShop(const Shop& shop);
void checkBonusGame(const BonusRules& rules);
void checkDestination(const World& world, const Destination& destination);

} // namespace vevizir::server
