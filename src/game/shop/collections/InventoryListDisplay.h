#pragma once

#include "game/event/PayloadTypes.h"
#include "game/shop/collections/CollectionItemWidget.h"

namespace vevizir::shop {

// The souvenirs of every destination side by side, a page each. Raises PURCHASE_ITEMS and the button sounds.
class InventoryListDisplay final : public Sprite {
public:
    // Builds the strip anew.
    void setInventory(const ItemList& inventory, const DestinationList& destinations);
    void slideTo(const DestinationVO& destination);
    void updatePurchasedItem(int itemId);

private:
    void buildPage(const ItemList& inventory, const DestinationVO& destination, double pageLeft);
    void offer(CollectionItemWidget& widget, const std::shared_ptr<ItemVO>& souvenir);

    std::vector<std::shared_ptr<CollectionItemWidget>> _widgets;
};

} // namespace vevizir::shop
