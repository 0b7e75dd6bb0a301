#pragma once

#include "game/shop/boosters/GameInventoryListDisplay.h"

namespace vevizir::shop {

// The booster bar beside the slot. One bar serves every destination of a run.
class GameshopView final : public Clip {
public:
    GameshopView();

    ShoppingType shoppingType = ShoppingType::GAME;

    void setInventory(BoosterStock stock);
    void resetDisplay(std::shared_ptr<DestinationVO> destination) {
        inventoryList.resetDisplay(std::move(destination));
    }

    void showBoosters() { visible = true; }
    void hideBoosters() { visible = false; }
    void enableItems();
    void disableItems(bool clearSelection = false);
    void deselectAllItems() { inventoryList.clearSelection(); }

    // A spin has used the booster, a gift has been collected, a souvenir has been bought. Before the first inventory
    // these do nothing: it brings the player's boosters as they are then.
    void updateGift(const GiftItemVO& used);
    void updateGiftById(int giftId);
    void addPurchasedItem(const std::shared_ptr<GiftItemVO>& gift);

    GameInventoryListDisplay& inventoryList = bind<GameInventoryListDisplay>("inventoryList");

private:
    std::shared_ptr<GiftItemVO> findGift(int giftId) const;

    Clip& _disableLayer = part("disableLayerMc");
    std::shared_ptr<const GiftList> _gifts;
};

using GameshopDisplay = GameshopView;

} // namespace vevizir::shop
