/*
 * Looks up the world's records by id with a linear search, and a player's level by experience. The
 * pointers and references returned lead into the world's own members.
 */
#include "server/world/World.h"

#include <algorithm>

namespace vevizir::server {
namespace {

template <typename Record, typename Id>
const Record* findById(const std::vector<Record>& records, const Id& id) {
    const auto found = std::ranges::find(records, id, &Record::id);
    return found == records.end() ? nullptr : &*found;
}

} // namespace

const Destination* World::findDestination(int id) const {
    return findById(destinations, id);
}

const Item* World::findItem(int id) const {
    return findById(items, id);
}

const Package* World::findPackage(int id) const {
    if (id == shop.welcomeSale.id) return &shop.welcomeSale;
    if (id == shop.levelUpSale.id) return &shop.levelUpSale;
    const Package* sale = findById(shop.dailySales, id);
    return sale ? sale : findById(shop.packages, id);
}

const Friend* World::findFriend(std::string_view id) const {
    return findById(friends, id);
}

// `person` must be an element of `friends` itself, not a copy, as its place gives the number: the
// third is 1000000003.
int World::numberOf(const Friend& person) const {
    constexpr int FIRST_FRIEND_NUMBER = 1'000'000'001;
    return FIRST_FRIEND_NUMBER + static_cast<int>(&person - friends.data());
}

// Needs at least one level, sorted by `maxXp`, which is exclusive: with bounds 100 and 250, 99
// gives the first level, 100 the second, and 250 or more still the second.
const Level& World::levelAt(Amount xp) const {
    const auto found = std::ranges::upper_bound(levels, xp, {}, &Level::maxXp);
    return found == levels.end() ? levels.back() : *found;
}

const Level& World::levelAfter(const Level& level) const {
    return levelAt(level.maxXp);
}

} // namespace vevizir::server
