#include "game/shop/collections/CollectionsMediator.h"

#include "game/event/Events.h"
#include "game/model/text/TextModel.h"

namespace vevizir::shop {
namespace {

// Over a slot the screen leaves the profile bar in sight.
constexpr double TOP_OVER_SLOT = 40;
// The sound of the prize comes as the completion mark lands.
constexpr Millis PRIZE_SOUND_DELAY = 0.6s;

// After each of these there is nothing left to wait for.
constexpr EventType NOTICE_ENDERS[] = {
    ShoppingEvent::COLLECTION_SHOP_READY,         ClientEvent::INSUFFICIENT_COINS, ClientEvent::INSUFFICIENT_TOKENS,
    ClientEvent::HIDE_INSUFFICIENT_TOKENS_POP_UP, ClientEvent::HTTP_REQUEST_ERROR, ClientEvent::SOCIAL_API_ERROR,
    SocialEvent::SOCIAL_WINDOW_CLOSED_BY_USER,
};

} // namespace

void CollectionsMediator::onRegister() {
    relay(view, moduleBus,
          {ShoppingEvent::COLLECTION_SHOP_READY, SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED,
           ClientEvent::HIDE_COLLECTIONS_POPUP});
    // The notice leaves the souvenirs beside it to be tapped. A purchase started while another is on its way would
    // replace it, and the server, which has taken the first by then, would refuse whatever the second buys again.
    listen(*view, ShoppingEvent::PURCHASE_ITEMS, [this](const Event& e) {
        if (!buyService->isPurchasing()) moduleBus.send(e);
    });
    followInventory();
    followPurchases();

    if (destinations->selectedDestination) view->setTop(TOP_OVER_SLOT);
    view->showLoader();
    if (shopping->collectionsInventory) applyInventory(*shopping->collectionsInventory);
    view->collectionItemsView.setTokensAmount(user->tokens);
    buyService->setPrizeShownOnScreen(true);
}

void CollectionsMediator::onRemove() {
    buyService->setPrizeShownOnScreen(false);
}

void CollectionsMediator::followInventory() {
    contextBus.on(ShoppingEvent::COLLECTIONSHOP_INVENTORY_DATA_RECEIVED,
                  [this](const Event& e) { applyInventory(e[key::inventory]); });
    moduleBus.on(ClientEvent::USER_FREQUENT_FLYER_STATUS_UPDATED, [this] {
        contextBus.send(ShoppingEvent::REQUEST_SHOPPING_INVENTORY_DATA, {key::shoppingType = ShoppingType::COLLECTION});
    });
    moduleBus.on(ClientEvent::DESTINATION_UNLOCKED, [this] {
        if (shopping->collectionsInventory)
            view->setInventory(*shopping->collectionsInventory, destinations->destinations);
    });
}

void CollectionsMediator::followPurchases() {
    // The purchase command has run by now: it was mapped at start-up.
    moduleBus.on(ShoppingEvent::PURCHASE_ITEMS, [this](const Event& e) {
        if (buyService->isPurchasing()) view->showProcessNotifier(e.get(key::message));
    });
    moduleBus.on(ShoppingEvent::COLLECTION_ITEMS_PURCHASED, [this](const Event& e) { applyPurchase(e); });
    for (const EventType& type : NOTICE_ENDERS) moduleBus.on(type, [this] { view->hideProcessNotifier("", false); });

    const auto showTokens = [this](const Event& e) { view->collectionItemsView.setTokensAmount(e[key::tokensAmount]); };
    moduleBus.on(ClientEvent::USER_TOKENS_AMOUNT_UPDATED, showTokens);
    moduleBus.on(ClientEvent::USER_TOKENS_AMOUNT_INCREASED, showTokens);
}

void CollectionsMediator::applyInventory(const ItemList& inventory) {
    view->setInventory(inventory, destinations->destinations);
    if (const auto& played = destinations->selectedDestination) view->setSelectedCollection(played->id);
    view->hideLoader();
    moduleBus.send(ShoppingEvent::COLLECTION_SHOP_READY);
}

void CollectionsMediator::applyPurchase(const Event& transaction) {
    const bool completed = transaction.get(key::collectionCompleted);
    view->setPurchasedItems(transaction[key::purchasedItems], transaction.get(key::destinationId), completed);
    if (!completed) return view->hideProcessNotifier(TextModel::CollectionItemPurchasedSuccessfully);

    moduleBus.send(ClientEvent::USER_COINS_AMOUNT_INCREASED, {key::coinsAmount = user->coins});
    after(PRIZE_SOUND_DELAY, [this] { moduleBus.send(SoundEvent::DAILY_BONUS); });
    view->hideProcessNotifier("", false);
}

} // namespace vevizir::shop
