/*
 * Switches between the grid and the souvenirs of one collection, and passes inventory and
 * purchases on to both. A tile's COLLECTION_SELECTED is handled here, while purchase requests and
 * sounds from the souvenirs view are raised again for the mediator. The item records are shared
 * through pointers, so a flag set here is seen by the grid too.
 */
#include "game/shop/collections/CollectionsView.h"

#include "engine/display/DisplayEvents.h"
#include "game/event/Events.h"
#include "game/model/shopping/GiftItemVO.h"
#include "game/model/util/FindRecord.h"

namespace vevizir::shop {

CollectionsView::CollectionsView() : ShopScreen("CollectionsDisplay", ClientEvent::HIDE_COLLECTIONS_POPUP) {
    // The player may go on shopping, or leave, while a purchase is under way or its outcome is told.
    notifier.keepToBox();
    showItems(false);
    forward(collectionItemsView, {ShoppingEvent::PURCHASE_ITEMS, SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED});
    listen(collectionSelectorView, ShoppingEvent::COLLECTION_SELECTED,
           [this](const Event& e) { setSelectedCollection(e[key::destinationId]); });
    listen(collectionItemsView.backButton, PointerEvent::CLICK, [this] { showItems(false); });
}

void CollectionsView::setHideNavigation(bool hide) {
    if (hide) collectionItemsView.hideNavigation();
    else collectionItemsView.showNavigation();
}

void CollectionsView::setTop(double top) {
    y = top;
    // The notifier is a child of the screen, so the opposite offset cancels the move: top 40 gives
    // -40.
    notifier.y = -top;
}

void CollectionsView::setInventory(const ItemList& inventory, const DestinationList& destinations) {
    _inventory = inventory;
    _destinations = destinations;
    collectionSelectorView.setDestinations(destinations, inventory);
    raise(ShoppingEvent::COLLECTION_SHOP_READY);
}

void CollectionsView::setSelectedCollection(int destinationId) {
    showItems(true);
    // The souvenirs view is filled on the first visit only. Selecting comes afterwards, because an
    // id is looked up in the destinations that the view has been given.
    if (!collectionItemsView.isViewInitialized())
        collectionItemsView.setInventory(_inventory, _destinations, destinationId);
    collectionItemsView.selectDestination(destinationId);
}

void CollectionsView::setPurchasedItems(const GiftList& boughtGifts, int destinationId, bool completed) {
    for (const auto& souvenir : _inventory) {
        // A gift names its souvenir by itemId, which is matched against the id of the record.
        if (findRecord(boughtGifts, &GiftItemVO::itemId, souvenir->id)) souvenir->owned = true;
    }
    collectionItemsView.updateItemsPurchased(boughtGifts);
    if (completed) {
        collectionSelectorView.updateCollectionCompleted(destinationId);
        collectionItemsView.updateCollectionCompleted(destinationId);
    }
    // Has to come last: it counts the owned flags set above and the tiles just completed.
    collectionSelectorView.updateCounts();
}

void CollectionsView::hideProcessNotifier(std::string_view text, bool fade) {
    if (notifier.visible) notifier.hide(text, fade);
}

void CollectionsView::showItems(bool items) {
    collectionItemsView.visible = items;
    collectionSelectorView.visible = !items;
}

} // namespace vevizir::shop
