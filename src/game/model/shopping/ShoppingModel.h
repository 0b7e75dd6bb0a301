#pragma once

#include "game/model/shopping/CurrencyPackageVO.h"
#include "game/model/shopping/GiftItemVO.h"

namespace vevizir::inline model {

// "none", "game" or, for the collections, "gift".
std::string_view valueOf(ShoppingType type);

// What the shops sell, and the booster that is armed for the next spin. Whoever changes it announces the change.
class ShoppingModel {
public:
    // In booster-type order. Absent until loaded, which tells a shop to ask for its list.
    std::optional<ItemList> gameInventory;
    std::optional<ItemList> collectionsInventory;

    CurrencyPackageList tokenPackages;

    // Stays armed across spins and destinations.
    std::shared_ptr<ItemVO> selectedGameShoppingItem;
    // The owned booster of that type which was found on arming, if any.
    std::shared_ptr<GiftItemVO> selectedGameShoppingGiftItem;

    // By ascending id.
    const CurrencyPackageList& coinPackages() const { return _coinPackages; }
    void setCoinPackages(const CurrencyPackageList& packages);

    // Null for an unknown id, and before the list is loaded.
    std::shared_ptr<ItemVO> getGameshopInventoryItemByID(int id) const;
    std::shared_ptr<ItemVO> getGiftShopInventoryItemByID(int id) const;

    // Marks each souvenir of which `gifts` holds an instance as owned. A mark is never taken back.
    void setOwnedItems(const GiftList& gifts);

private:
    CurrencyPackageList _coinPackages;
};

} // namespace vevizir::inline model
