#pragma once

#include "game/kit/BalanceCounter.h"
#include "game/shop/ShopScreen.h"
#include "game/shop/collections/DestinationTitleSelectorDisplay.h"
#include "game/shop/collections/InventoryListDisplay.h"

namespace vevizir::shop {

// One destination's collection at a time: its souvenirs, the price of the rest and the reward for the whole set.
// Raises PURCHASE_ITEMS and the button sounds.
class CollectionItemsView final : public Clip {
public:
    CollectionItemsView();

    void setInventory(const ItemList& inventory, const DestinationList& destinations, int selectedDestinationId);
    // It has been given souvenirs.
    bool isViewInitialized() const { return !_inventory.empty(); }
    void selectDestination(int destinationId) { destinationTitleSelector.selectDestination(destinationId); }

    void updateItemsPurchased(const GiftList& boughtGifts);
    void updateCollectionCompleted(int destinationId);
    // Counts up to a higher balance; any other shows at once.
    void setTokensAmount(double amount);
    void increaseTokensAmount(double amount) { tokensBalanceMc.countUpTo(amount); }

    // The back button and the arrows of the titles.
    void showNavigation() { setNavigationVisible(true); }
    void hideNavigation() { setNavigationVisible(false); }

    DestinationTitleSelectorDisplay& destinationTitleSelector =
        bind<DestinationTitleSelectorDisplay>("destinationTitleSelector");
    CollectionBackButton& backButton = bind<CollectionBackButton>("backButton");
    BuyAllItemsButton& buyAllItemsButton = bind<BuyAllItemsButton>("buyAllItemsButton");
    Clip& collectionCompletedMc = part("collectionCompletedMc");
    Clip& lockedMaskMc = part("lockedMaskMc");
    BalanceCounter& tokensBalanceMc = bind<BalanceCounter>("tokensBalanceMc", "tokensAmountTxt");
    std::shared_ptr<InventoryListDisplay> inventoryList = part("contentHolderMc").add<InventoryListDisplay>();

private:
    void onDestinationSelected(std::shared_ptr<DestinationVO> destination);
    void showReward(const DestinationVO& destination);
    // Returns the price.
    double showRestOfSetPrice();
    // Of the destination that is shown.
    ItemList missingSouvenirs() const;
    void setNavigationVisible(bool navigable);

    ItemList _inventory;
    std::shared_ptr<DestinationVO> _selectedDestination;
};

} // namespace vevizir::shop
