#pragma once

#include "game/event/PayloadTypes.h"
#include "game/model/util/NotANumber.h"

#include <string>
#include <string_view>

namespace vevizir::inline model {

// UNKNOWN is any other text from the server: neither playable, locked nor coming soon.
enum class DestinationStatus { UNKNOWN, ENABLE, LOCKED, COMING_SOON };

// "enable", "locked" and "coming_soon"; UNKNOWN has the empty text.
std::string_view valueOf(DestinationStatus status);
DestinationStatus destinationStatusFromText(std::string_view text);

// A city with a slot machine, a collection of souvenirs and five stars of its own.
struct DestinationVO {
    int id = 0;
    unsigned index = 0; // the place in the lobby, from 1
    std::string name;
    DestinationStatus status = DestinationStatus::UNKNOWN;
    unsigned requiredLevel = 0;
    std::string className; // of its title art in the shop
    bool newRelease = false;
    std::string buttonAssetLocation;
    std::string facebookShareAssetLocation;
    std::string listedUnlockPrice; // as the server lists it; views show unlockPrice()

    bool collectionCompleted = false;
    std::string collectionArtLocation; // see collectionArtLocationFor
    // The prize for completing the collection: coins, and the boosters of these items.
    double collectionCoins = NOT_A_NUMBER;
    std::vector<int> collectionBoosterIds;
    ItemList collectionBoosterItems; // see setCollectionBoosterItems

    bool bigWinStar = false;
    bool megaWinStar = false;
    bool fiveInARowStar = false;
    bool scatterStar = false;
    bool bonusGameStar = false;

    // The collection's picture, from the destination list's `collectionArtUrl` and the city's name.
    static std::string collectionArtLocationFor(std::string_view baseUrl, std::string_view name);

    // Empty unless the destination is locked.
    std::string unlockPrice() const { return status == DestinationStatus::LOCKED ? listedUnlockPrice : ""; }

    void setStars(bool bigWin, bool megaWin, bool fiveInARow, bool scatter, bool bonusGame);
    unsigned starsAwarded() const;

    // Looks `collectionBoosterIds` up among the items.
    void setCollectionBoosterItems(const ItemList& items);
    // How many of the prize's boosters double a win, and how many give three free spins.
    int collectionBooster1Prize() const;
    int collectionBooster2Prize() const;
};

} // namespace vevizir::inline model
