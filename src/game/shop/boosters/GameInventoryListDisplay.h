#pragma once

#include "game/model/shopping/GiftItemVO.h"
#include "game/shop/boosters/ShoppingItemWidget.h"

namespace vevizir::shop {

// What the booster bar is filled from.
struct BoosterStock {
    ItemList items;                        // of every destination
    std::shared_ptr<const GiftList> gifts; // the player's own list, which grows with every purchase
    PurchasedItemList purchasedItems;
    DestinationList destinations;
    std::shared_ptr<DestinationVO> selectedDestination; // null in the lobby
};

// The rows of the booster bar, and which of them is armed. Raises ITEM_SELECTED and the button sounds.
class GameInventoryListDisplay final : public Clip {
public:
    enum class GiftChange { add, remove };

    explicit GameInventoryListDisplay(ClipClass clipClass);

    // Both rebuild the rows. The selection moves to the new row of its booster type, or ends when there is none.
    void setInventory(BoosterStock stock);
    void resetDisplay(std::shared_ptr<DestinationVO> destination);

    // Counts an owned booster in or out, and announces the selection again so that it follows what is owned.
    void updateGift(const std::shared_ptr<GiftItemVO>& gift, GiftChange change);
    void clearSelection() { select(nullptr); }
    void enableItems() { setRowsEnabled(true); }
    void disableItems() { setRowsEnabled(false); }

private:
    struct Entry {
        std::shared_ptr<ItemVO> item;
        std::shared_ptr<ShoppingItemWidget> row;
    };

    void buildRows();
    void addRow(const std::shared_ptr<ItemVO>& item);
    void showCount(const Entry& entry) const;
    unsigned ownedCount(std::string_view boosterType) const;
    void setRowsEnabled(bool enabled);

    void restoreSelection();
    void select(std::shared_ptr<ItemVO> item);
    void highlightSelectedItem();
    void announceSelection(bool automatic);

    std::shared_ptr<Sprite> _rowHolder = add<Sprite>();
    BoosterStock _stock;
    GiftList _gifts; // those that the counts are taken from
    std::vector<Entry> _entries;
    std::shared_ptr<ItemVO> _selectedItem;
};

} // namespace vevizir::shop
