/*
 * Sells souvenirs for tokens, pays the prize for a full collection and credits bought packages,
 * with the frequent-flyer programme improving both prices and packages. A souvenir is owned when a
 * booster with its item id is on the player's record, so buying is granting a booster, and the
 * completion check reads the same list.
 */
#include "server/rules/Shopping.h"

#include "server/base/Refusal.h"
#include "server/rules/Spin.h"

#include <algorithm>

namespace vevizir::server {
namespace {

bool owns(const Player& player, const Item& item) {
    return std::ranges::count(player.boosters, item.id, &OwnedBooster::itemId) > 0;
}

OwnedBooster grant(Play& play, int itemId) {
    play.player.boosters.push_back({.id = play.newId(), .itemId = itemId, .receivedAt = play.now});
    // Returns a copy, since a later grant may move the vector's elements.
    return play.player.boosters.back();
}

} // namespace

int souvenirPrice(const Play& play, const Item& item) {
    // The division rounds the discount down: 10 percent off 25 tokens is 2, which leaves 23.
    return item.tokens - item.tokens * play.programme().souvenirDiscountPercent / 100;
}

bool hasCompleted(const Play& play, const Destination& destination) {
    return !destination.comingSoon && std::ranges::all_of(play.world.items, [&](const Item& item) {
        return item.destination != destination.id || owns(play.player, item);
    });
}

SouvenirPurchase buySouvenirs(Play& play, const std::vector<int>& itemIds) {
    refuseUnless(!itemIds.empty(), "No souvenir is named.");
    SouvenirPurchase purchase;
    // Items are paid for one by one, so a refusal can come after earlier ones were charged and
    // granted. The player must not be saved then.
    for (int id : itemIds) {
        const Item* item = play.world.findItem(id);
        refuseUnless(item, "There is no such souvenir.");
        if (!purchase.destination) purchase.destination = &unlockedDestination(play, item->destination);
        refuseUnless(item->destination == purchase.destination->id, "These souvenirs are of different collections.");
        // An id named twice is refused here too, as its first mention has just been granted.
        refuseUnless(!owns(play.player, *item), "You own this souvenir already.");

        const int price = souvenirPrice(play, *item);
        refuseUnless(play.player.tokens >= price, "Not enough tokens.");
        play.player.tokens -= price;
        purchase.bought.push_back(grant(play, id));
    }

    // Every item bought was missing before, so the collection was incomplete until this purchase.
    purchase.completed = hasCompleted(play, *purchase.destination);
    if (purchase.completed) {
        play.player.coins += purchase.destination->collectionCoins;
        for (int id : purchase.destination->collectionBoosters) purchase.prizes.push_back(grant(play, id));
        play.count(Feat::Collections);
    }
    return purchase;
}

int frequentFlyerBonus(const Play& play, const Package& package) {
    if (package.isSale()) return 0;
    // A multiplier of 1.25 on 500 adds 125, rounded to the nearest whole.
    return static_cast<int>(std::lround(package.amount * (play.programme().packageMultiplier - 1)));
}

int totalAmount(const Play& play, const Package& package) {
    return package.amount + package.free + frequentFlyerBonus(play, package);
}

void credit(Play& play, const Package& package) {
    // Any currency other than "coins" is credited as tokens.
    if (package.currency == "coins") play.player.coins += Amount::of(totalAmount(play, package));
    else play.player.tokens += totalAmount(play, package);
}

} // namespace vevizir::server
