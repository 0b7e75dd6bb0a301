#include "device/Store.h"

#include "device/StandIn.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/RandomBytes.h"

#include <algorithm>

#include <sodium.h>

namespace vevizir::device {
namespace {

constexpr std::size_t ORDER_ID_BYTES = 8;
constexpr std::size_t PURCHASE_TOKEN_BYTES = 16;
constexpr auto UNCONSUMED_KEY = "unconsumed";
// Far more than a key: a larger file is not read.
constexpr std::size_t LARGEST_KEY_FILE = 4096; // bytes

// A key that cannot be read, or is of another size, has signed nothing, and is replaced: one that is no regular file,
// or is far larger than a key, is set aside first. One that the system fails to read just now fails the purchase, and
// stays.
std::string signingKey(Disk& disk, const std::filesystem::path& file) {
    if (const auto key = readOrSetAside(disk, file, LARGEST_KEY_FILE); key && key->size() == crypto_auth_KEYBYTES)
        return *key;
    const std::string key = randomBytes(crypto_auth_KEYBYTES);
    writeFile(disk, file, key, Durability::survivesPowerLoss);
    return key;
}

std::string sign(const std::string& text, const std::string& key) {
    std::string signature(crypto_auth_BYTES, '\0');
    crypto_auth(reinterpret_cast<unsigned char*>(signature.data()), reinterpret_cast<const unsigned char*>(text.data()),
                text.size(), reinterpret_cast<const unsigned char*>(key.data()));
    return toHex(signature);
}

} // namespace

Json toJson(const Purchase& purchase) {
    return Json::object({{"orderId", purchase.orderId},
                         {"productId", purchase.productId},
                         {"purchaseToken", purchase.purchaseToken},
                         {"jsonData", purchase.jsonData},
                         {"signature", purchase.signature}});
}

Purchase purchaseFrom(const Json& data) {
    return {.orderId = data["orderId"].text(),
            .productId = data["productId"].text(),
            .purchaseToken = data["purchaseToken"].text(),
            .jsonData = data["jsonData"].text(),
            .signature = data["signature"].text()};
}

// The billing key identifies the game to a real store; this one has no use for it.
void LocalStore::start(const std::string&) {
    recordCall("store start");
    _running = script.supported;
    raiseLater(_running ? StoreEvent::SERVICE_READY : StoreEvent::BILLING_NOT_SUPPORTED);
    if (!_running) return;
    std::vector<Purchase> kept;
    try {
        kept = unconsumed();
    } catch (const Failure& failure) {
        warn("the store hands its purchases over at its next start: {}", failure.what());
    }
    for (const Purchase& purchase : kept) {
        recordCall("store hands over {}", purchase.productId);
        raiseLater(Event(StoreEvent::PURCHASE_SUCCEEDED, {key::purchases = {purchase}}));
    }
}

void LocalStore::purchase(const std::string& productId) {
    recordCall("store purchase {}", productId);
    const Prompt prompt{.title = "Store",
                        .heading = "Confirm your test purchase",
                        .body = fmt::format("Vevizir will credit the package you chose.\nProduct: {}", productId),
                        .note =
                            "This store is a local simulation. No money moves, and no payment details are asked for.",
                        .okLabel = "Buy"};
    const bool sells = _running && !owns(productId);
    _prompter->ask(*this, sells ? script.purchase : Outcome::failed, prompt,
                   [this, productId](Outcome outcome) { finishPurchase(productId, outcome); });
}

void LocalStore::consume(const std::string& productId) {
    recordCall("store consume {}", productId);
    const auto isOfProduct = [&](const Purchase& purchase) { return purchase.productId == productId; };
    bool consumed = false;
    try {
        std::vector<Purchase> purchases = unconsumed();
        consumed = !script.consumeFails && std::erase_if(purchases, isOfProduct) > 0;
        if (consumed) setUnconsumed(purchases);
    } catch (const Failure& failure) {
        warn("the store cannot consume a purchase: {}", failure.what());
        consumed = false;
    }
    raiseLater(consumed ? StoreEvent::CONSUME_SUCCEEDED : StoreEvent::CONSUME_FAILED);
}

// Money is taken only for a purchase that the store has written down.
void LocalStore::finishPurchase(const std::string& productId, Outcome outcome) {
    const bool sells = outcome == Outcome::accepted && !owns(productId);
    const auto receipt = sells ? issueReceipt(productId) : std::nullopt;
    if (!receipt) {
        raise(StoreEvent::PURCHASE_FAILED);
        return;
    }
    raise(StoreEvent::PURCHASE_SUCCEEDED, {key::purchases = {*receipt}});
}

std::optional<Purchase> LocalStore::issueReceipt(const std::string& productId) {
    try {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        Purchase receipt{.orderId = "LOCAL." + toHex(randomBytes(ORDER_ID_BYTES)),
                         .productId = productId,
                         .purchaseToken = toHex(randomBytes(PURCHASE_TOKEN_BYTES))};
        const Json details = Json::object({{"orderId", receipt.orderId},
                                           {"productId", productId},
                                           {"purchaseToken", receipt.purchaseToken},
                                           {"purchaseTime", sinceEpoch / 1ms}});
        receipt.jsonData = details.dump();
        receipt.signature = sign(receipt.jsonData, signingKey(_disk, _keyFile));
        std::vector<Purchase> purchases = unconsumed();
        purchases.push_back(receipt);
        setUnconsumed(purchases);
        return receipt;
    } catch (const Failure& failure) {
        warn("the store cannot issue a receipt: {}", failure.what());
        return std::nullopt;
    }
}

bool LocalStore::owns(const std::string& productId) {
    try {
        return std::ranges::any_of(unconsumed(),
                                   [&](const Purchase& purchase) { return purchase.productId == productId; });
    } catch (const Failure& failure) {
        warn("the store sells nothing while its purchases cannot be read: {}", failure.what());
        return true;
    }
}

// A list that is none is that of a store which has lost its records.
std::vector<Purchase> LocalStore::unconsumed() {
    const std::optional<std::string> kept = _purchases.get(UNCONSUMED_KEY);
    try {
        return Json::parse(kept.value_or("[]")).map(purchaseFrom);
    } catch (const Failure& failure) {
        warn("the store's purchases cannot be read: {}", failure.what());
        return {};
    }
}

void LocalStore::setUnconsumed(const std::vector<Purchase>& purchases) {
    Json::List entries;
    for (const Purchase& purchase : purchases) entries.push_back(toJson(purchase));
    _purchases.set(UNCONSUMED_KEY, Json::list(std::move(entries)).dump());
}

void LocalStore::raiseLater(Event event) {
    after(0ms, [this, event = std::move(event)] { raise(event); });
}

} // namespace vevizir::device
