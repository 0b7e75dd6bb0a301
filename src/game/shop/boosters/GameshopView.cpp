/*
 * Stands between the mediator and the row list: it passes the list's events on, covers the bar
 * while it is locked, and turns gift ids into the player's own gift records. It shares the gift
 * list that came with the last inventory, and the changes it makes to a gift are seen by everyone
 * who holds that record.
 */
#include "game/shop/boosters/GameshopView.h"

#include "game/event/Events.h"
#include "game/model/util/FindRecord.h"

namespace vevizir::shop {

using GiftChange = GameInventoryListDisplay::GiftChange;

GameshopView::GameshopView() : Clip("GameshopDisplay") {
    forward(inventoryList, {ShoppingEvent::ITEM_SELECTED, SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED});
}

void GameshopView::setInventory(BoosterStock stock) {
    // Taken before the stock is moved away in the next line.
    _gifts = stock.gifts;
    inventoryList.setInventory(std::move(stock));
}

void GameshopView::enableItems() {
    inventoryList.enableItems();
    _disableLayer.visible = false;
}

void GameshopView::disableItems(bool clearSelection) {
    _disableLayer.visible = true;
    // Deselecting comes first, because it gives an owned row its resting look again even when the
    // row is disabled. The other way round, that row would look usable under the lock.
    if (clearSelection) deselectAllItems();
    inventoryList.disableItems();
}

void GameshopView::updateGift(const GiftItemVO& used) {
    const auto gift = findGift(used.id);
    if (!gift) return;
    // Written before the list is told, since the list then announces the selection and the search
    // for an owned booster goes through these same records.
    gift->usedOn = used.usedOn;
    inventoryList.updateGift(gift, GiftChange::remove);
}

void GameshopView::updateGiftById(int giftId) {
    const auto gift = findGift(giftId);
    if (!gift) return;
    // The count takes only accepted or viewed gifts, so the status must change before the gift is
    // added.
    gift->status = GiftItemVO::STATUS_ACCEPTED;
    inventoryList.updateGift(gift, GiftChange::add);
}

void GameshopView::addPurchasedItem(const std::shared_ptr<GiftItemVO>& gift) {
    if (_gifts) inventoryList.updateGift(gift, GiftChange::add);
}

std::shared_ptr<GiftItemVO> GameshopView::findGift(int giftId) const {
    return _gifts ? findRecord(*_gifts, &GiftItemVO::id, giftId) : nullptr;
}

} // namespace vevizir::shop
