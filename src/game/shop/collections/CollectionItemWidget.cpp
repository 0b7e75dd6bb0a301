/*
 * Shows one souvenir as for sale, owned or locked, and builds the purchase request for one or
 * several souvenirs. Two flags remember whether the card was filled and whether it was locked, and
 * setSelected uses them to find the look to return to.
 */
#include "game/shop/collections/CollectionItemWidget.h"

#include "engine/core/Text.h"
#include "game/event/Events.h"
#include "game/shop/Prices.h"
#include "game/shop/collections/CollectionWidget.h"

namespace vevizir::shop {

Event purchaseRequest(const ItemList& souvenirs, std::string message) {
    std::vector<int> ids;
    double coins = 0;
    double tokens = 0;
    for (const auto& souvenir : souvenirs) {
        ids.push_back(souvenir->id);
        // Prices of 100 and 0 coins with -1 and 5 tokens add up to 100 coins and 5 tokens. A
        // souvenir without a price still has its id in the request.
        if (souvenir->priceInCoins > 0) coins += souvenir->priceInCoins;
        if (souvenir->priceInTokens > 0) tokens += souvenir->priceInTokens;
    }
    return {ShoppingEvent::PURCHASE_ITEMS,
            {key::itemIds = ids, key::message = std::move(message), key::totalPriceInCoins = coins,
             key::totalPriceInTokens = tokens}};
}

CollectionItemWidget::CollectionItemWidget(int id) : Clip("CollectionItemWidget"), itemId(id) {
    name = fmt::format("souvenir{}", id);
}

void CollectionItemWidget::showSouvenir(const ItemVO& souvenir) {
    // Remembered so that setSelected(false) returns to the card with the buy button; a card that
    // was never filled returns to the locked look.
    _enabled = true;
    stopAt("enable");
    labelTxt.setText(souvenir.giftName);
    descriptionTxt.setText(toUpper(souvenir.name));
    if (!souvenir.artLocation.empty()) loadArt(*this, "itemHolderMc", souvenir.artLocation);

    // One without a price comes only with the rest of its set.
    const bool forSale = souvenir.price() > 0;
    buyButton.setEnable(forSale);
    buyButton.priceTxt.setText(forSale ? formatPrice(souvenir.price()) : "-");
    buyButton.part("currencyMc").stopAt(souvenir.getCurrencyType());
}

void CollectionItemWidget::showOwned() {
    playFrom("selected");
}

void CollectionItemWidget::showLocked(std::string_view levelNeeded) {
    levelNeededTxt.setText(levelNeeded);
    // Nothing in the class resets this, so from here on setSelected has no effect.
    _locked = true;
    stopAt("locked");
}

void CollectionItemWidget::setSelected(bool selected) {
    if (_locked) return;
    if (selected) showOwned();
    else stopAt(_enabled ? "enable" : "locked");
}

} // namespace vevizir::shop
