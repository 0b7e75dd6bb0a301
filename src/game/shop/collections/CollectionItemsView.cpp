/*
 * Shows the collection of one destination at a time, with its reward, its souvenirs and a button
 * that buys all that are missing. Choosing a title sets the selected destination, and the price,
 * the button and the completed sign follow from it. Purchases mark the souvenirs in _inventory as
 * owned, and since missingSouvenirs is worked out anew at each call, the price and the next
 * request leave them out.
 */
#include "game/shop/collections/CollectionItemsView.h"

#include "engine/display/DisplayEvents.h"
#include "game/event/Events.h"
#include "game/model/destination/DestinationVO.h"
#include "game/model/shopping/GiftItemVO.h"
#include "game/model/text/TextModel.h"
#include "game/model/util/FindRecord.h"
#include "game/shop/Prices.h"

#include <algorithm>

namespace vevizir::shop {

CollectionItemsView::CollectionItemsView() : Clip("CollectionItemsDisplay") {
    forward(*inventoryList, {ShoppingEvent::PURCHASE_ITEMS, SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED});
    forward(destinationTitleSelector, {SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED});
    listen(destinationTitleSelector, ShoppingEvent::DESTINATION_TITLE_SELECTED,
           [this](const Event& e) { onDestinationSelected(e[key::destination]); });

    buyAllItemsButton.setEnable(true);
    listen(buyAllItemsButton, PointerEvent::CLICK, [this] {
        raise(SoundEvent::BUTTON_CLICKED);
        // The request is put together at the click, so it holds what is missing at that moment,
        // including souvenirs without a price, which add nothing to the total.
        raise(purchaseRequest(missingSouvenirs(), TextModel::PurchasingCollection));
    });
}

void CollectionItemsView::setInventory(const ItemList& inventory, const DestinationList& destinations,
                                       int selectedDestinationId) {
    // Choosing a title reads _inventory and slides inventoryList, so both are filled before the
    // titles are created.
    _inventory = inventory;
    inventoryList->setInventory(inventory, destinations);
    destinationTitleSelector.reset();
    destinationTitleSelector.createDestinationTitles(destinations, selectedDestinationId);
}

void CollectionItemsView::onDestinationSelected(std::shared_ptr<DestinationVO> destination) {
    _selectedDestination = std::move(destination);
    const DestinationVO& shown = require(_selectedDestination, "the title's destination");
    const bool locked = shown.status == DestinationStatus::LOCKED;
    // Must come after _selectedDestination is set, because the missing souvenirs are picked by it.
    const double restOfSetPrice = showRestOfSetPrice();

    showReward(shown);
    lockedMaskMc.visible = locked;
    // Missing souvenirs at 30 and 20 give 50 and show the button in an unlocked, uncompleted set.
    // If none of the missing ones has a price, the sum is 0 and the button stays hidden.
    buyAllItemsButton.visible = !locked && restOfSetPrice > 0 && !shown.collectionCompleted;
    collectionCompletedMc.visible = shown.collectionCompleted;
    // A set completed earlier starts at the "completed" label, while one completed just now plays
    // from the first frame in updateCollectionCompleted.
    if (shown.collectionCompleted) collectionCompletedMc.playFrom("completed");
    inventoryList->slideTo(shown);
}

void CollectionItemsView::showReward(const DestinationVO& destination) {
    field("coinsPrizeTxt").setText(formatNumber(destination.collectionCoins));
    field("boosterPrize1Txt").setHtmlText(TextModel::CollectionsBooster1Prize(destination.collectionBooster1Prize()));
    field("boosterPrize2Txt").setHtmlText(TextModel::CollectionsBooster2Prize(destination.collectionBooster2Prize()));
}

double CollectionItemsView::showRestOfSetPrice() {
    double price = 0;
    bool inCoins = false;
    for (const auto& souvenir : missingSouvenirs()) {
        // A negative price counts as 0, so 30, -1 and 20 give 50.
        price += std::max(0.0, souvenir->price());
        inCoins = inCoins || souvenir->priceInCoins > 0;
    }
    buyAllItemsButton.priceTxt.setText(formatPrice(price));
    // One missing souvenir with a coin price is enough for the coin sign; otherwise, and also when
    // nothing is missing, it is the token sign.
    buyAllItemsButton.part("currencyMc").stopAt(inCoins ? ItemVO::PRICE_IN_COINS : ItemVO::PRICE_IN_TOKENS);
    return price;
}

ItemList CollectionItemsView::missingSouvenirs() const {
    const int destinationId = _selectedDestination ? _selectedDestination->id : 0;
    // The list is copied before erasing, so _inventory keeps its owned souvenirs and those of
    // other destinations.
    ItemList missing = _inventory;
    std::erase_if(missing, [&](const auto& item) { return item->owned || !item->belongsToDestination(destinationId); });
    return missing;
}

void CollectionItemsView::updateItemsPurchased(const GiftList& boughtGifts) {
    for (const auto& gift : boughtGifts) {
        // Its own record: the shop's list may have been replaced since this view was filled.
        const auto souvenir = gift->itemVO ? findRecord(_inventory, &ItemVO::id, gift->itemVO->id) : nullptr;
        if (!souvenir) continue;
        souvenir->owned = true;
        inventoryList->updatePurchasedItem(souvenir->id);
    }
    // Comes after the loop, when all bought souvenirs are marked as owned. It renews only the
    // price and its sign; whether the button is visible is decided in onDestinationSelected and
    // updateCollectionCompleted.
    showRestOfSetPrice();
}

void CollectionItemsView::updateCollectionCompleted(int destinationId) {
    // A set that is not on display needs nothing here: its completed sign is taken from the
    // destination when its title is chosen.
    if (!_selectedDestination || _selectedDestination->id != destinationId) return;
    buyAllItemsButton.visible = false;
    collectionCompletedMc.visible = true;
    collectionCompletedMc.playFrom(1);
}

void CollectionItemsView::setTokensAmount(double amount) {
    // Only a rise goes through increaseTokensAmount, such as 500 to 700. A fall to 450 or an
    // unchanged amount is set directly.
    if (amount > tokensBalanceMc.amount()) increaseTokensAmount(amount);
    else tokensBalanceMc.setAmount(amount);
}

void CollectionItemsView::setNavigationVisible(bool navigable) {
    backButton.visible = navigable;
    destinationTitleSelector.backButton.visible = navigable;
    destinationTitleSelector.forwardButton.visible = navigable;
}

} // namespace vevizir::shop
