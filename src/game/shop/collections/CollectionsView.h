#pragma once

#include "game/shop/collections/CollectionItemsView.h"
#include "game/shop/collections/CollectionSelectorView.h"

namespace vevizir::shop {

// The collections screen: either the grid of all collections or the souvenirs of one.
class CollectionsView final : public ShopScreen {
public:
    CollectionsView();

    // Keeps the player to the collection that it opens on.
    void setHideNavigation(bool hide);
    // Moves the screen down; its busy notice stays in the middle of the stage.
    void setTop(double top);

    // Rebuilds the grid. The souvenirs view keeps the first souvenirs that it was given.
    void setInventory(const ItemList& inventory, const DestinationList& destinations);
    // Rebuilds the grid from the lists that it holds, whose records have changed.
    void unlockDestination() { collectionSelectorView.setDestinations(_destinations, _inventory); }
    void setSelectedCollection(int destinationId);
    void setPurchasedItems(const GiftList& boughtGifts, int destinationId, bool completed);

    // Does nothing while the notice is hidden.
    void hideProcessNotifier(std::string_view text, bool fade = true);
    void showLoader() { part("waitMc").visible = true; }
    void hideLoader() { part("waitMc").visible = false; }

    CollectionSelectorView& collectionSelectorView = bind<CollectionSelectorView>("collectionSelectorView");
    CollectionItemsView& collectionItemsView = bind<CollectionItemsView>("collectionItemsView");

private:
    void showItems(bool items);

    ItemList _inventory;
    DestinationList _destinations;
};

} // namespace vevizir::shop
