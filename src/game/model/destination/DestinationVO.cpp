/*
 * Converts statuses to and from the server's text, and keeps a destination's stars and collection
 * prize. The prize is set in two steps: collectionBoosterIds first, then setCollectionBoosterItems
 * turns them into items, which the two prize counts read. Until then the counts are 0.
 */
#include "game/model/destination/DestinationVO.h"

#include "engine/core/Text.h"
#include "game/model/shopping/ItemVO.h"
#include "game/model/util/AssetAddress.h"
#include "game/model/util/FindRecord.h"

#include <algorithm>

namespace vevizir::inline model {

namespace {

// The items must not be null, since the projection reads through each pointer.
int countBoosters(const ItemList& items, std::string_view boosterType) {
    return static_cast<int>(std::ranges::count(items, boosterType, &ItemVO::boosterType));
}

} // namespace

std::string_view valueOf(DestinationStatus status) {
    switch (status) {
    case DestinationStatus::ENABLE: return "enable";
    case DestinationStatus::LOCKED: return "locked";
    case DestinationStatus::COMING_SOON: return "coming_soon";
    case DestinationStatus::UNKNOWN: break;
    }
    return "";
}

DestinationStatus destinationStatusFromText(std::string_view text) {
    // Goes through valueOf, so each text is spelled in one place. The match is exact: "Enable"
    // gives UNKNOWN.
    for (const auto status : {DestinationStatus::ENABLE, DestinationStatus::LOCKED, DestinationStatus::COMING_SOON}) {
        if (valueOf(status) == text) return status;
    }
    return DestinationStatus::UNKNOWN;
}

std::string DestinationVO::collectionArtLocationFor(std::string_view baseUrl, std::string_view name) {
    return toLower(baseUrl) + destinationFileName(name) + ".png";
}

void DestinationVO::setStars(bool bigWin, bool megaWin, bool fiveInARow, bool scatter, bool bonusGame) {
    bigWinStar = bigWin;
    megaWinStar = megaWin;
    fiveInARowStar = fiveInARow;
    scatterStar = scatter;
    bonusGameStar = bonusGame;
}

unsigned DestinationVO::starsAwarded() const {
    return bigWinStar + megaWinStar + fiveInARowStar + scatterStar + bonusGameStar;
}

void DestinationVO::setCollectionBoosterItems(const ItemList& items) {
    ItemList prize;
    for (const int boosterId : collectionBoosterIds) {
        // Goes by the ids and not by the items: ids 7, 7 and 9 with items 7 and 8 give item 7
        // twice and nothing for 9.
        if (const auto item = findRecord(items, &ItemVO::id, boosterId)) prize.push_back(item);
    }
    collectionBoosterItems = std::move(prize);
}

int DestinationVO::collectionBooster1Prize() const {
    return countBoosters(collectionBoosterItems, ItemVO::BOOSTER_TYPE_WIN_BY_2);
}

int DestinationVO::collectionBooster2Prize() const {
    return countBoosters(collectionBoosterItems, ItemVO::BOOSTER_TYPE_3_FREE_SPINS);
}

} // namespace vevizir::inline model
