/*
 * Reads shop items from JSON and settles what each costs and in which currency. An item carries
 * two pairs of prices, its own and its booster's, each in coins and in tokens. The getters for
 * amount and currency make the same choice from the same pair, so their answers belong together as
 * long as the prices do not change in between.
 */
#include "game/model/shopping/ItemVO.h"

#include "engine/core/Text.h"

namespace vevizir::inline model {

namespace {

struct Price {
    double amount;
    const char* currency;
};

// Coins win when both prices are set: 500 coins and 3 tokens give 500 coins, 0 coins and 3 tokens
// give 3 tokens. A price that is not a number fails the comparison and is passed over like 0.
Price choosePrice(double coins, double tokens) {
    if (coins > 0) return {coins, ItemVO::PRICE_IN_COINS};
    if (tokens > 0) return {tokens, ItemVO::PRICE_IN_TOKENS};
    // A free item has the amount -1, not 0, so look at the currency before using the amount in a
    // sum or a comparison.
    return {-1, ItemVO::PRICE_IS_FREE};
}

} // namespace

std::optional<InventoryItemStatus> inventoryItemStatusFromText(std::string_view text) {
    const std::string status = toLower(text);
    if (status == "available") return InventoryItemStatus::AVAILABLE;
    if (status == "locked") return InventoryItemStatus::LOCKED;
    if (status == "coming_soon") return InventoryItemStatus::COMING_SOON;
    if (status == "accepted") return InventoryItemStatus::ACCEPTED;
    // A text that is not listed, the empty one included, gives no status instead of an error.
    return std::nullopt;
}

// The two keys are parameters so that one reader can serve entries that name the description and
// the destination differently.
std::shared_ptr<ItemVO> ItemVO::fromJson(const Json& data, std::string_view descriptionKey,
                                         std::string_view destinationKey) {
    // An item need not belong to a destination. The empty object stands in for it, so that the id
    // and name below can be read without a further test.
    const Json destination = data[destinationKey].present() ? data[destinationKey] : Json::object();
    return std::make_shared<ItemVO>(ItemVO{
        .id = data["id"].integer(),
        .name = data["name"].text(),
        .giftName = data["giftName"].text(),
        .description = data[descriptionKey].text(),
        .status = inventoryItemStatusFromText(data["status"].text()),
        .boosterType = data["boosterType"].text(),
        .priceInTokens = data["priceInTokens"].number(),
        .priceInCoins = data["priceInCoins"].number(),
        .boosterPriceInTokens = data["boosterPriceInTokens"].number(),
        .boosterPriceInCoins = data["boosterPriceInCoins"].number(),
        .destinationId = destination["id"].integer(),
        .destinationName = destination["name"].text(),
        .artLocation = data["artLocation"].text(),
        .facebookShareArtLocation = data["facebookShareArtLocation"].text(),
    });
}

double ItemVO::price() const {
    return choosePrice(priceInCoins, priceInTokens).amount;
}

std::string ItemVO::getCurrencyType() const {
    return choosePrice(priceInCoins, priceInTokens).currency;
}

double ItemVO::boosterPrice() const {
    return choosePrice(boosterPriceInCoins, boosterPriceInTokens).amount;
}

std::string ItemVO::getBoosterCurrencyType() const {
    return choosePrice(boosterPriceInCoins, boosterPriceInTokens).currency;
}

} // namespace vevizir::inline model
