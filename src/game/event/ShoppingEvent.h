#pragma once

#include "game/event/Keys.h"

namespace vevizir::inline event {

// The booster bar and the souvenir collections: inventory, selection and purchase.
// A remark names the bus that a type travels on ("view": it stays between a view and its owner) and its payload keys.
struct ShoppingEvent : EventClass<"ShoppingEvent"> {
    /// context: shoppingType
    static constexpr Type REQUEST_SHOPPING_INVENTORY_DATA{"shopping_request_shopping_inventory_data"};
    /// context: inventory
    static constexpr Type GAMESHOP_INVENTORY_DATA_RECEIVED{"shopping_gameshop_inventory_data_received"};
    /// context: inventory
    static constexpr Type COLLECTIONSHOP_INVENTORY_DATA_RECEIVED{"shopping_Collectionshop_inventory_data_received"};
    static constexpr Type CONFIGURE_GAMESHOP_STATE{"shopping_configure_gameshop_state"};     // context
    static constexpr Type CONFIGURE_COLLECTION_STATE{"shopping_configure_collection_state"}; // context
    static constexpr Type COLLECTION_SHOP_READY{"shopping_collectionshop_ready"};            // module
    static constexpr Type GAMESHOP_READY{"shopping_gameshop_ready"};                         // module
    static constexpr Type SHOPPING_MODULE_READY{"shopping_module_ready"};                    // module
    static constexpr Type ITEM_SELECTED{"shopping_item_selected"};             // context: itemId, autoSelect
    static constexpr Type COLLECTION_SELECTED{"shopping_collection_selected"}; // view: destinationId
    static constexpr Type DESTINATION_TITLE_SELECTED{"shopping_destination_title_selected"}; // view: destination
    /// module: itemIds, message, totalPriceInCoins, totalPriceInTokens
    static constexpr Type PURCHASE_ITEMS{"shopping_purchase_item"};
    static constexpr Type ITEM_PURCHASED{"shopping_item_purchased"}; // module: the keys of a confirmed purchase
    /// module: the keys of a confirmed purchase
    static constexpr Type COLLECTION_ITEMS_PURCHASED{"shopping_collection_items_purchased"};
    static constexpr Type ENABLE_SHOPPING_ITEMS{"shopping_enable_shopping_items"};   // module: unselectAll
    static constexpr Type DISABLE_SHOPPING_ITEMS{"shopping_disable_shopping_items"}; // module: unselectAll, hide
    static constexpr Type DESELECT_ALL_SHOPPING_ITEMS{"shopping_deselect_all_shopping_items"}; // module
    static constexpr Type RESET_GAMESHOP_DISPLAY{"shopping_reset_gameshop_display"};           // module

    // Never sent
    static constexpr Type SHOPPING_ERROR{"shopping_error"};
    static constexpr Type OVERVIEW_DISPLAY_CLOSED{"shopping_overview_display_closed"};
};

} // namespace vevizir::inline event
