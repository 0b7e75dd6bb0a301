/*
 * Keeps the shops' lists and answers lookups by id. An inventory that has not been loaded counts
 * as holding nothing, so the lookups give null and marking does nothing.
 */
#include "game/model/shopping/ShoppingModel.h"

#include "game/model/util/FindRecord.h"
#include "game/model/util/SortVector.h"

namespace vevizir::inline model {

std::string_view valueOf(ShoppingType type) {
    switch (type) {
    case ShoppingType::GAME: return "game";
    case ShoppingType::COLLECTION: return "gift";
    case ShoppingType::NONE: break;
    }
    return "none";
}

void ShoppingModel::setCoinPackages(const CurrencyPackageList& packages) {
    _coinPackages = SortVector::Sort(packages, &CurrencyPackageVO::id, SortVector::NUMERIC);
}

std::shared_ptr<ItemVO> ShoppingModel::getGameshopInventoryItemByID(int id) const {
    return gameInventory ? findRecord(*gameInventory, &ItemVO::id, id) : nullptr;
}

std::shared_ptr<ItemVO> ShoppingModel::getGiftShopInventoryItemByID(int id) const {
    return collectionsInventory ? findRecord(*collectionsInventory, &ItemVO::id, id) : nullptr;
}

void ShoppingModel::setOwnedItems(const GiftList& gifts) {
    // Gifts are not remembered here. A call made before the collections are loaded leaves no mark,
    // so it has to be repeated once they are there.
    if (!collectionsInventory) return;
    for (const auto& item : *collectionsInventory) {
        if (findRecord(gifts, &GiftItemVO::itemId, item->id)) item->owned = true;
    }
}

} // namespace vevizir::inline model
