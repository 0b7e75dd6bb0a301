#pragma once

#include "engine/framework/Command.h"
#include "game/model/destination/DestinationModel.h"
#include "game/model/shopping/ShoppingModel.h"
#include "game/model/user/UserModel.h"
#include "game/service/http/HTTPServiceAbstract.h"

namespace vevizir::shop {

// A purchase of souvenirs that the server has confirmed.
struct Transaction {
    GiftList purchasedItems;
    bool collectionCompleted = false;
    // Of the completed collection, with its prize. The coins are already part of `remainingCoins`.
    int destinationId = 0;
    GiftList collectionBoostersPrize;
    double collectionCoinsPrize = NOT_A_NUMBER;
    double remainingCoins = NOT_A_NUMBER;
    double remainingTokens = NOT_A_NUMBER;
    std::optional<OwnedBadgeList> badges;
};

class IPurchaseDataParser {
public:
    virtual ~IPurchaseDataParser() = default;
    virtual Transaction parse(std::string_view answer, const ItemList& itemsBeingBought,
                              const ShoppingModel& shopping) const = 0;
};

// Fails for an answer that carries an error, or does not say what was bought.
class PurchaseDataParser final : public Actor, public IPurchaseDataParser {
public:
    Transaction parse(std::string_view answer, const ItemList& itemsBeingBought,
                      const ShoppingModel& shopping) const override;

private:
    Inject<BadgeModel> badgeCatalogue{*this};
};

class IBuyService {
public:
    virtual ~IBuyService() = default;
    // Pays in coins when that total is above 0, else in tokens. Posts nothing when the balance falls short, which it
    // reports, or when there is nothing to pay.
    virtual void buyItems(const std::vector<int>& itemIds, double totalInCoins, double totalInTokens) = 0;
    // A purchase has been posted and not yet answered.
    virtual bool isPurchasing() const = 0;
    // While the collections screen is open it counts up a completed set's coins, as its prize; otherwise the service
    // announces them itself, so that the balances shown never fall behind.
    virtual void setPrizeShownOnScreen(bool shown) = 0;
};

// Buys souvenirs. Nothing changes before the server has confirmed the purchase.
class BuyService final : public HTTPServiceAbstract, public IBuyService {
public:
    void buyItems(const std::vector<int>& itemIds, double totalInCoins, double totalInTokens) override;
    bool isPurchasing() const override { return _purchasing; }
    void setPrizeShownOnScreen(bool shown) override { _prizeShownOnScreen = shown; }

private:
    void postPurchase(const std::vector<int>& itemIds, std::string_view currency);
    void onRequestEnded() override { _purchasing = false; }
    void handleLoadComplete(const std::string& answer) override;
    void apply(const Transaction& transaction);
    void applyCoins(const Transaction& transaction);
    void announce(const Transaction& transaction);

    Inject<IPurchaseDataParser> parser{*this};
    Inject<ShoppingModel> shopping{*this};
    Inject<UserModel> user{*this};
    Inject<DestinationModel> destinations{*this};
    ItemList _itemsBeingBought;
    std::string _currency;
    bool _purchasing = false;
    bool _prizeShownOnScreen = false;
};

class PurchaseCollectionItemsCommand final : public Command {
    Inject<IBuyService> buyService{*this};

    void execute(const Event& event) override;
};

// After souvenirs, whose coins the buy service has seen to. It has also taken the tokens from the balance book, and
// leaves them out when the answer named none.
class GiftsPurchasedCommand final : public Command {
    void execute(const Event& event) override;

    Inject<UserModel> user{*this};
};

// After a booster that was bought by itself. Nothing sends its event today. Its record names no moment, so the book
// takes its balances as the server's of now, and a balance that the server names later still overtakes them.
class ItemPurchasedCommand final : public Command {
    void execute(const Event& event) override;

    Inject<UserModel> user{*this};
    Inject<BalanceBook> balances{*this};
};

} // namespace vevizir::shop
