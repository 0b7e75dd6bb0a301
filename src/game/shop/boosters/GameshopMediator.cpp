/*
 * Connects the booster bar to the two event buses and to the shopping, user and destination
 * models. Inventory, slot and gift events come in and become calls on the view, while the view's
 * selection and button sounds go out. The handlers are set up first, then the bar reports itself
 * ready, and it is filled at once if the shopping model already holds an inventory.
 */
#include "game/shop/boosters/GameshopMediator.h"

#include "game/event/Events.h"

namespace vevizir::shop {
namespace {

// The bar locks and unlocks this long after the slot has asked.
constexpr Millis LOCK_DELAY = 0.4s;

} // namespace

void GameshopMediator::onRegister() {
    relay(view, contextBus, {ShoppingEvent::ITEM_SELECTED});
    relay(view, moduleBus, {SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED});
    followInventory();
    followSlot();
    followOwnedBoosters();

    // Sent only after the handlers are in place, so that an inventory sent in answer finds its
    // receiver.
    moduleBus.send(ShoppingEvent::GAMESHOP_READY);
    if (holdsInventory()) fillAndAnnounce(*shopping->gameInventory);
}

void GameshopMediator::followInventory() {
    contextBus.on(ShoppingEvent::GAMESHOP_INVENTORY_DATA_RECEIVED,
                  [this](const Event& e) { fillAndAnnounce(e[key::inventory]); });
    moduleBus.on(ClientEvent::USER_LEVEL_UPDATED, [this] {
        contextBus.send(ShoppingEvent::REQUEST_SHOPPING_INVENTORY_DATA, {key::shoppingType = ShoppingType::GAME});
    });
    moduleBus.on(ClientEvent::DESTINATION_UNLOCKED, [this] {
        // Uses fill alone, so the bar is rebuilt with the new destination status without
        // announcing the module as ready a second time.
        if (holdsInventory()) fill(*shopping->gameInventory);
    });
    moduleBus.on(ShoppingEvent::RESET_GAMESHOP_DISPLAY,
                 [this] { view->resetDisplay(destinations->selectedDestination); });
}

void GameshopMediator::followSlot() {
    moduleBus.on(ShoppingEvent::ENABLE_SHOPPING_ITEMS, [this] { enableItemsSoon(); });
    moduleBus.on(ShoppingEvent::DISABLE_SHOPPING_ITEMS, [this](const Event& e) {
        // Hiding acts at once and does not lock the rows. For the delayed lock, unselectAll is
        // copied out of the event, because the event may be gone when the timer fires.
        if (e.get(key::hide)) view->hideBoosters();
        else after(LOCK_DELAY, [this, unselectAll = e.get(key::unselectAll)] { view->disableItems(unselectAll); });
    });
    moduleBus.on(ShoppingEvent::DESELECT_ALL_SHOPPING_ITEMS, [this] { view->deselectAllItems(); });
    moduleBus.on(SlotEvent::START_PLAYING, [this] {
        view->enableItems();
        view->showBoosters();
    });
    moduleBus.on(SlotEvent::CLOSE_SLOT, [this] {
        // The slot may have been left under its welcome screen or in a bonus game.
        view->showBoosters();
        // Waits as long as a lock does, so requests keep their order: a lock asked for at 0 s and
        // an unlock at 0.1 s take effect at 0.4 s and 0.5 s.
        enableItemsSoon();
    });
    contextBus.on(SlotEvent::SHOW_BONUS_GAME, [this] { view->hideBoosters(); });
    contextBus.on(SlotEvent::BONUS_GAME_COMPLETED, [this] { view->showBoosters(); });
}

void GameshopMediator::followOwnedBoosters() {
    moduleBus.on(ClientEvent::COLLECT_FREE_GIFT, [this](const Event& e) {
        // An id of 0 means that the gift brings no booster to count.
        if (const int boosterId = e.get(key::boosterId)) view->updateGiftById(boosterId);
    });
    moduleBus.on(ClientEvent::GIFT_UPDATED,
                 [this](const Event& e) { view->updateGift(require(e[key::updatedGift], "the used booster")); });
    moduleBus.on(ShoppingEvent::COLLECTION_ITEMS_PURCHASED, [this](const Event& e) {
        for (const auto& gift : e[key::purchasedItems]) view->addPurchasedItem(gift);
        // The prize boosters are added only when this purchase has completed the collection.
        if (!e.get(key::collectionCompleted)) return;
        for (const auto& gift : e[key::collectionBoostersPrize]) view->addPurchasedItem(gift);
    });
}

void GameshopMediator::fill(const ItemList& items) {
    // The gifts pointer shares ownership of the whole user model but points at its list, so the
    // view keeps seeing gifts that are added later. The other lists are handed over as they are
    // now.
    view->setInventory({.items = items,
                        .gifts = {user.shared(), &user->gifts},
                        .purchasedItems = user->purchasedItems,
                        .destinations = destinations->destinations,
                        .selectedDestination = destinations->selectedDestination});
}

void GameshopMediator::fillAndAnnounce(const ItemList& items) {
    fill(items);
    moduleBus.send(ShoppingEvent::SHOPPING_MODULE_READY);
}

void GameshopMediator::enableItemsSoon() {
    after(LOCK_DELAY, [this] { view->enableItems(); });
}

} // namespace vevizir::shop
