#pragma once

#include "server/world/World.h"

#include <fmt/format.h>

#include <stdexcept>

namespace vevizir::server {

// The fault is worked out only when the data breaks the rule: every server that starts checks its world.
template <class... Arguments>
void require(bool holds, fmt::format_string<Arguments...> fault, Arguments&&... arguments) {
    if (!holds) throw std::runtime_error(fmt::format(fault, std::forward<Arguments>(arguments)...));
}

// Each throws std::runtime_error for data that the server or the client could not play by.
void checkEconomy(const Economy& economy);
void checkLevels(const World& world);
void checkProgrammes(const std::vector<Programme>& programmes);
void checkShop(const Shop& shop);
void checkBonusGame(const BonusRules& rules);
void checkDestination(const World& world, const Destination& destination);

} // namespace vevizir::server
