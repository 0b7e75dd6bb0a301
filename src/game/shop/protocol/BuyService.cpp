/*
 * Buys collection items for coins or tokens and brings the player's data in line with the server's
 * answer. A purchase is checked against the balance, its items and currency are remembered, and it
 * is posted; the answer is then parsed, applied and announced, in that order. The remembered items
 * and currency describe one purchase at a time and are needed again when its answer is read. The
 * commands at the end start such a purchase from an event, or carry the balances and boosters of a
 * finished one into the user model.
 */
#include "game/shop/protocol/BuyService.h"

#include "game/event/Events.h"
#include "game/model/badge/BadgeModel.h"
#include "game/service/http/AnswerBounds.h"

#include <cmath>

namespace vevizir::shop {
namespace {

// A null must not empty the player's purse.
double readBalance(const Json& balance) {
    // NaN stands for a balance the server did not name. Later steps test for it and leave the
    // stored amount alone, whereas 0 is taken as a real balance.
    return balance.present() ? balance.number() : NOT_A_NUMBER;
}

} // namespace

Transaction PurchaseDataParser::parse(std::string_view answer, const ItemList& itemsBeingBought,
                                      const ShoppingModel& shopping) const {
    const Json document = readAnswer(answer);

    // A collections inventory that has not been loaded counts as an empty one.
    const ItemList souvenirs = shopping.collectionsInventory.value_or(ItemList{});
    const Json badges = document["badges"];
    return {
        .purchasedItems = GiftItemVO::listFromJson(
            atMost(document.required("ItemsData"), most::CATALOGUE, "items bought"), itemsBeingBought),
        .collectionCompleted = document["collectionCompleted"].flag(),
        .destinationId = document["destinationId"].integer(),
        .collectionBoostersPrize = GiftItemVO::listFromJson(
            atMost(document["collectionBoostersPrize"], most::CATALOGUE, "boosters won"), souvenirs),
        .collectionCoinsPrize = document["collectionCoinsPrize"].number(),
        .remainingCoins = readBalance(document["remainingCoins"]),
        .remainingTokens = readBalance(document["remainingTokens"]),
        .badges = badges.present() ? std::optional(OwnedBadge::listFromJson(badges, *badgeCatalogue)) : std::nullopt,
    };
}

void BuyService::buyItems(const std::vector<int>& itemIds, double totalInCoins, double totalInTokens) {
    // The coin total decides alone when it is above 0. With totals of 500 coins and 20 tokens, a
    // player short of coins gets the coins warning, and the tokens are not tried instead.
    if (totalInCoins > 0) {
        if (user->hasSufficientCoins(totalInCoins)) postPurchase(itemIds, ItemVO::PRICE_IN_COINS);
        else moduleBus.send(ClientEvent::INSUFFICIENT_COINS);
    } else if (totalInTokens > 0) {
        if (user->hasSufficientTokens(totalInTokens)) postPurchase(itemIds, ItemVO::PRICE_IN_TOKENS);
        else moduleBus.send(ClientEvent::INSUFFICIENT_TOKENS, {key::collectionPurchase = true});
    }
}

void BuyService::postPurchase(const std::vector<int>& itemIds, std::string_view currency) {
    // The answer is later read against these items. An id the shop does not know is left out here
    // but is still posted: of ids 3, 5 and 9 with 5 unknown, two items are remembered and three
    // ids are sent.
    _itemsBeingBought.clear();
    for (const int id : itemIds) {
        if (auto item = shopping->getGiftShopInventoryItemByID(id)) _itemsBeingBought.push_back(std::move(item));
    }
    _currency = currency;
    // Raised before the post, because the end of the request lowers it. The other way round, a
    // request that ended at once would leave it raised.
    _purchasing = true;
    post(game->collectionBuyRequestUrl(), {{"item_ids", Json::listOf(itemIds).text()}, {"currency_type", _currency}});
}

void BuyService::handleLoadComplete(const std::string& answer) {
    guarded([&] {
        Transaction transaction = parser->parse(answer, _itemsBeingBought, *shopping);
        if (!std::isnan(transaction.remainingTokens)) {
            // The balance book turns the server's figure into the current one, judged by when this
            // request was asked. The result goes back into the transaction, so the announcement
            // passes on the adjusted tokens, while its coins remain the figure the server named.
            transaction.remainingTokens = balances->tokensNow(asked(), transaction.remainingTokens);
        }
        // Applied before it is announced, so that listeners find gifts, badges and coins already
        // up to date in the models.
        apply(transaction);
        announce(transaction);
    });
}

void BuyService::apply(const Transaction& transaction) {
    if (transaction.badges) user->mergeBadges(*transaction.badges);
    applyCoins(transaction);
    // The prize boosters are added even when the destination is not found; then just its completed
    // mark is skipped.
    if (transaction.collectionCompleted) {
        const auto destination = destinations->getDestinationById(transaction.destinationId);
        if (destination) destination->collectionCompleted = true;
        user->addGifts(transaction.collectionBoostersPrize);
    }
    user->addGifts(transaction.purchasedItems);
    // Comes after both additions, so that prize boosters and bought items alike count as owned.
    shopping->setOwnedItems(user->gifts);
}

void BuyService::applyCoins(const Transaction& transaction) {
    if (std::isnan(transaction.remainingCoins)) return;
    // A completed set changes the coins whichever currency paid for it, since its prize is in
    // coins. Without one, a purchase in tokens leaves the coins untouched, even if the answer
    // names a coin balance.
    if (transaction.collectionCompleted) {
        user->coins = balances->coinsNow(asked(), transaction.remainingCoins);
        // The stored amount is already raised here; while the collections screen shows the prize,
        // just the event is held back.
        if (!_prizeShownOnScreen)
            moduleBus.send(ClientEvent::USER_COINS_AMOUNT_INCREASED, {key::coinsAmount = user->coins});
    } else if (_currency == ItemVO::PRICE_IN_COINS) {
        user->coins = balances->coinsNow(asked(), transaction.remainingCoins);
        moduleBus.send(ClientEvent::USER_COINS_AMOUNT_UPDATED, {key::coinsAmount = user->coins});
    }
}

// Listeners get an empty badge list when the answer had none, so they cannot tell the two apart.
// Balances that were not named go out as NaN.
void BuyService::announce(const Transaction& transaction) {
    moduleBus.send(ShoppingEvent::COLLECTION_ITEMS_PURCHASED,
                   {
                       key::purchasedItems = transaction.purchasedItems,
                       key::collectionCompleted = transaction.collectionCompleted,
                       key::destinationId = transaction.destinationId,
                       key::collectionBoostersPrize = transaction.collectionBoostersPrize,
                       key::collectionCoinsPrize = transaction.collectionCoinsPrize,
                       key::remainingCoins = transaction.remainingCoins,
                       key::remainingTokens = transaction.remainingTokens,
                       key::badges = transaction.badges.value_or(OwnedBadgeList{}),
                   });
}

void PurchaseCollectionItemsCommand::execute(const Event& event) {
    buyService->buyItems(event[key::itemIds], event.get(key::totalPriceInCoins), event.get(key::totalPriceInTokens));
}

void GiftsPurchasedCommand::execute(const Event& transaction) {
    // A missing key reads as NaN, so it is treated like a balance the server did not name.
    const double tokens = transaction.get(key::remainingTokens, NOT_A_NUMBER);
    if (std::isnan(tokens)) return;
    user->tokens = tokens;
    moduleBus.send(ClientEvent::USER_TOKENS_AMOUNT_UPDATED, {key::tokensAmount = tokens});
}

void ItemPurchasedCommand::execute(const Event& transaction) {
    // One mark serves both balances, so the book dates coins and tokens to the same moment.
    const BalanceBook::Moment now = balances->mark();
    if (const double coins = transaction.get(key::remainingCoins, NOT_A_NUMBER); !std::isnan(coins)) {
        user->coins = balances->coinsNow(now, coins);
        moduleBus.send(ClientEvent::USER_COINS_AMOUNT_UPDATED, {key::coinsAmount = user->coins});
    }
    if (const double tokens = transaction.get(key::remainingTokens, NOT_A_NUMBER); !std::isnan(tokens)) {
        user->tokens = balances->tokensNow(now, tokens);
        moduleBus.send(ClientEvent::USER_TOKENS_AMOUNT_UPDATED, {key::tokensAmount = user->tokens});
    }
    // The boosters are added whether or not the record named a balance.
    for (const auto& booster : transaction.get(key::purchasedItems)) {
        user->addPurchasedItem(std::make_shared<PurchasedItemVO>(PurchasedItemVO{
            .id = booster->id, .status = booster->status, .itemId = booster->itemId, .itemVO = booster->itemVO}));
    }
}

} // namespace vevizir::shop
