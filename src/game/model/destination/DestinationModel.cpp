/*
 * Looks destinations up and works out which one the player reaches next.
 * highestDestinationUnlocked scans the statuses afresh on each call, and highestIndexUnlocked and
 * nextDestination build on it, so an unlock made in place counts at once.
 */
#include "game/model/destination/DestinationModel.h"

#include "game/model/shopping/ItemVO.h"
#include "game/model/util/FindRecord.h"

#include <limits>

namespace vevizir::inline model {

unsigned DestinationModel::addDestination(std::shared_ptr<DestinationVO> destination) {
    destinations.push_back(std::move(destination));
    return static_cast<unsigned>(destinations.size());
}

std::shared_ptr<DestinationVO> DestinationModel::getDestinationById(int id) const {
    return findRecord(destinations, &DestinationVO::id, id);
}

std::shared_ptr<DestinationVO> DestinationModel::getDestinationByIndex(unsigned index) const {
    return findRecord(destinations, &DestinationVO::index, index);
}

std::shared_ptr<DestinationVO> DestinationModel::highestDestinationUnlocked() const {
    std::shared_ptr<DestinationVO> highest;
    for (const auto& destination : destinations) {
        const bool playable = destination->status == DestinationStatus::ENABLE;
        // Starting from 1 leaves out an index of 0, and of two equal indexes the later record
        // wins.
        if (playable && destination->index >= (highest ? highest->index : 1)) highest = destination;
    }
    return highest;
}

unsigned DestinationModel::highestIndexUnlocked() const {
    const auto highest = highestDestinationUnlocked();
    return highest ? highest->index : 1;
}

std::shared_ptr<DestinationVO> DestinationModel::nextDestination() const {
    // With 1 and 2 playable this looks for 3. With none playable it looks for 2, as the highest
    // index then counts as 1.
    const auto next = getDestinationByIndex(highestIndexUnlocked() + 1);
    if (next && next->status != DestinationStatus::COMING_SOON) return next;

    constexpr auto NAME = "coming soon";
    // A new record on each call and not part of destinations, so a change made to it does not show
    // in the next one.
    return std::make_shared<DestinationVO>(DestinationVO{
        .id = -1,
        .index = std::numeric_limits<unsigned>::max(),
        .name = NAME,
        .status = DestinationStatus::COMING_SOON,
        .requiredLevel = 1,
        .collectionArtLocation = DestinationVO::collectionArtLocationFor("", NAME),
        .collectionCoins = 0,
    });
}

void DestinationModel::setCollectionBoosterPrizes(const ItemList& items) {
    for (const auto& destination : destinations) {
        // Filtered on a copy, as the next destination needs the full list again.
        ItemList own = items;
        std::erase_if(own, [&](const auto& item) { return !item->belongsToDestination(destination->id); });
        destination->setCollectionBoosterItems(own);
    }
}

} // namespace vevizir::inline model
