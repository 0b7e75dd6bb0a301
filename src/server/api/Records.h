#pragma once

#include "server/api/Endpoints.h"

// The records that several answers share.
namespace vevizir::server::record {

Json socialId(const Player& player); // null for a guest
std::string displayName(const World& world, const Player& player);

Json level(const Call& call, const Level& level);
Json frequentFlyerStatus(const Call& call);
Json ownedBadges(const Call& call);
Json balances(const Call& call);

Json item(const Call& call, const Item& item);
Json booster(const OwnedBooster& booster);
Json boosters(const std::vector<OwnedBooster>& boosters);
Json package(const Call& call, const Package& package);

} // namespace vevizir::server::record
