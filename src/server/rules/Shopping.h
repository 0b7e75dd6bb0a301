#pragma once

#include "server/rules/Player.h"

namespace vevizir::server {

struct SouvenirPurchase {
    const Destination* destination = nullptr;
    std::vector<OwnedBooster> bought;
    bool completed = false;
    std::vector<OwnedBooster> prizes;
};

int souvenirPrice(const Play& play, const Item& item); // in tokens, after the frequent-flyer discount
bool hasCompleted(const Play& play, const Destination& destination);

// Buys souvenirs of one collection and pays its prize if they complete it.
SouvenirPurchase buySouvenirs(Play& play, const std::vector<int>& itemIds);

int frequentFlyerBonus(const Play& play, const Package& package); // a sale has none
int totalAmount(const Play& play, const Package& package);
void credit(Play& play, const Package& package);

} // namespace vevizir::server
