#include "server/api/Records.h"
#include "server/base/Files.h"
#include "server/base/Refusal.h"
#include "server/base/Secrets.h"
#include "server/rules/Shopping.h"

namespace vevizir::server::endpoint {
namespace {

// As the store's own reader bounds its key's file: far more than a key.
constexpr std::size_t LARGEST_KEY_FILE = 4096; // bytes

Json souvenirs(const Call& call) {
    Json list = Json::array();
    for (const Item& item : call.world.items) {
        if (item.id != World::GIFT_ITEM_ID) list.push_back(record::item(call, item));
    }
    return list;
}

// The key with which the store signs. A key that is missing or cannot be read has signed nothing, as the store replaces
// such a key before it signs. Throws a ReadError when the system fails to read it just now: a failure of the server,
// which the client takes for no answer, and not a refusal of the receipt.
std::string storeKey(const Call& call) {
    try {
        return readFile(call.game.options.disk, call.game.options.dataFolder / "store.key", LARGEST_KEY_FILE)
            .value_or("");
    } catch (const UnreadableFile&) {
        return {};
    }
}

// The store's signature covers its own text only, so each field of the post must agree with that text.
void checkReceipt(const Call& call, const Package& package) {
    const Parameters& given = call.parameters;
    const std::string key = storeKey(call);
    refuseUnless(isSignedWith(key, given.text("json_data"), given.text("signed_request")),
                 "The store did not sign this receipt.");

    Json purchase = Json::parse(given.text("json_data"), nullptr, false);
    refuseUnless(purchase.is_object() && purchase["orderId"] == given.text("payment_id") &&
                     purchase["purchaseToken"] == given.text("purchase_token") &&
                     purchase["productId"] == "currency_package_" + std::to_string(package.id),
                 "This receipt is for another purchase.");
}

} // namespace

// The gift item belongs to no destination and gets no row, but the client looks a used booster up in this list.
Json boosterInventory(Call& call) {
    Json list = souvenirs(call);
    list.push_back(record::item(call, *call.world.findItem(World::GIFT_ITEM_ID)));
    return {{"InventoryData", list}};
}

Json souvenirInventory(Call& call) {
    return {{"InventoryData", souvenirs(call)}};
}

Json ownedSouvenirs(Call& call) {
    std::vector<OwnedBooster> owned = call.player.boosters;
    std::erase_if(owned, [](const OwnedBooster& booster) { return booster.itemId == World::GIFT_ITEM_ID; });
    return {{"ShoppingItems", souvenirs(call)}, {"gifts", record::boosters(owned)}};
}

Json buyCollectionItems(Call& call) {
    call.parameters.oneOf("currency_type", {"tokens"});
    const SouvenirPurchase purchase = buySouvenirs(call, call.parameters.wholes("item_ids"));
    return {{"ItemsData", record::boosters(purchase.bought)},
            {"collectionCompleted", purchase.completed},
            {"collectionBoostersPrize", record::boosters(purchase.prizes)},
            {"collectionCoinsPrize", purchase.completed ? purchase.destination->collectionCoins : Amount()},
            {"destinationId", purchase.destination->id},
            {"remainingCoins", call.player.coins},
            {"remainingTokens", call.player.tokens},
            {"badges", record::ownedBadges(call)}};
}

Json currencyPackages(Call& call) {
    Json list = Json::array();
    for (const Package& package : call.world.shop.packages) list.push_back(record::package(call, package));
    return {{"CurrencyPackagesData", list}};
}

Json receipt(Call& call) {
    const Package* package = call.world.findPackage(call.parameters.whole("currency_package_id"));
    refuseUnless(package, "There is no such package.");
    call.parameters.oneOf("method", {"payments_status_update"});
    checkReceipt(call, *package);
    if (call.game.database.addReceipt(call.parameters.text("payment_id"), call.player.id, package->id, call.now))
        credit(call, *package);
    return record::balances(call);
}

} // namespace vevizir::server::endpoint
