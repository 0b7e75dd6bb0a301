#pragma once

#include "game/model/destination/DestinationVO.h"

namespace vevizir::inline model {

// Every destination, and the one being played. Records change in place: on an unlock, a star, a completed collection.
class DestinationModel {
public:
    DestinationList destinations;                       // in the order of arrival; views sort their own copies
    std::shared_ptr<DestinationVO> selectedDestination; // null in the lobby
    bool listReceived = false;                          // the list may be empty all the same

    // Returns the new number of destinations.
    unsigned addDestination(std::shared_ptr<DestinationVO> destination);

    // Null when there is none.
    std::shared_ptr<DestinationVO> getDestinationById(int id) const;
    std::shared_ptr<DestinationVO> getDestinationByIndex(unsigned index) const;

    // The playable destination with the greatest index; null, and the index 1, when none is playable.
    std::shared_ptr<DestinationVO> highestDestinationUnlocked() const;
    unsigned highestIndexUnlocked() const;
    // The one after that, or a stand-in named "coming soon". Never null.
    std::shared_ptr<DestinationVO> nextDestination() const;

    // Hands each destination its own items, from which it picks its collection's prize.
    void setCollectionBoosterPrizes(const ItemList& items);
};

} // namespace vevizir::inline model
