/*
 * Turns the bar's selection into the shopping model's armed item and, if the player has one, the
 * owned booster that pays for it. A refusal travels back to the bar, whose empty selection runs
 * this command again with no item, and there it ends.
 */
#include "game/shop/boosters/SetGameShopSelectedItemCommand.h"

#include "game/event/Events.h"

namespace vevizir::shop {

void SetGameShopSelectedItemCommand::execute(const Event& event) {
    const int itemId = event.get(key::itemId);
    // An id of 0, as an empty selection gives, disarms.
    const auto item = itemId != 0 ? shopping->getGameshopInventoryItemByID(itemId) : nullptr;
    const auto owned = item ? findOwnedBooster(item->boosterType) : nullptr;
    shopping->selectedGameShoppingItem = item;
    shopping->selectedGameShoppingGiftItem = owned;

    // An owned booster needs no tokens, so the balance matters only without one.
    if (item && !owned && !user->hasSufficientTokens(item->boosterPriceInTokens)) turnDown(event.get(key::autoSelect));
}

std::shared_ptr<GiftItemVO> SetGameShopSelectedItemCommand::findOwnedBooster(std::string_view boosterType) const {
    for (const auto& gift : user->gifts) {
        if (gift->countsAsBooster(boosterType)) return gift;
    }
    return nullptr;
}

void SetGameShopSelectedItemCommand::turnDown(bool silently) {
    if (silently) {
        shopping->selectedGameShoppingItem = nullptr;
    } else {
        const EventType popUp =
            user->tokens == 0 ? ClientEvent::SHOW_OUT_OF_TOKENS_POP_UP : ClientEvent::INSUFFICIENT_TOKENS;
        moduleBus.send(popUp, {key::collectionPurchase = false});
    }
    // The bar answers with an empty selection, which disarms.
    moduleBus.send(ShoppingEvent::DESELECT_ALL_SHOPPING_ITEMS);
}

} // namespace vevizir::shop
