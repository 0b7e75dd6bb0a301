#include "device/Store.h"

#include "device/StandIn.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/RandomBytes.h"

#include <sodium.h>

namespace vevizir::device {
namespace {

constexpr std::size_t ORDER_ID_BYTES = 8;
constexpr std::size_t PURCHASE_TOKEN_BYTES = 16;

std::string signingKey(const std::filesystem::path& file) {
    if (const auto key = readFile(file); key && key->size() == crypto_auth_KEYBYTES) return *key;
    const std::string key = randomBytes(crypto_auth_KEYBYTES);
    writeFile(file, key, Durability::survivesPowerLoss);
    return key;
}

std::string sign(const std::string& text, const std::string& key) {
    std::string signature(crypto_auth_BYTES, '\0');
    crypto_auth(reinterpret_cast<unsigned char*>(signature.data()), reinterpret_cast<const unsigned char*>(text.data()),
                text.size(), reinterpret_cast<const unsigned char*>(key.data()));
    return toHex(signature);
}

} // namespace

// The billing key identifies the game to a real store; this one has no use for it.
void LocalStore::start(const std::string&) {
    recordCall("store start");
    _running = script.supported;
    raiseLater(_running ? StoreEvent::SERVICE_READY : StoreEvent::BILLING_NOT_SUPPORTED);
}

void LocalStore::purchase(const std::string& productId) {
    recordCall("store purchase {}", productId);
    const Prompt prompt{.title = "Store",
                        .heading = "Confirm your test purchase",
                        .body = fmt::format("Vevizir will credit the package you chose.\nProduct: {}", productId),
                        .note =
                            "This store is a local simulation. No money moves, and no payment details are asked for.",
                        .okLabel = "Buy"};
    _prompter->ask(*this, _running ? script.purchase : Outcome::failed, prompt,
                   [this, productId](Outcome outcome) { finishPurchase(productId, outcome); });
}

void LocalStore::consume(const std::string& productId) {
    recordCall("store consume {}", productId);
    const bool consumed = !script.consumeFails && _unconsumed.erase(productId) > 0;
    raiseLater(consumed ? StoreEvent::CONSUME_SUCCEEDED : StoreEvent::CONSUME_FAILED);
}

void LocalStore::finishPurchase(const std::string& productId, Outcome outcome) {
    const auto receipt = outcome == Outcome::accepted ? issueReceipt(productId) : std::nullopt;
    if (!receipt) {
        raise(StoreEvent::PURCHASE_FAILED);
        return;
    }
    _unconsumed.insert(productId);
    raise(StoreEvent::PURCHASE_SUCCEEDED, {key::purchases = {*receipt}});
}

std::optional<Purchase> LocalStore::issueReceipt(const std::string& productId) const {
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
        receipt.signature = sign(receipt.jsonData, signingKey(_keyFile));
        return receipt;
    } catch (const Failure& failure) {
        warn("the store cannot sign a receipt: {}", failure.what());
        return std::nullopt;
    }
}

void LocalStore::raiseLater(const EventType& type) {
    after(0ms, [this, type] { raise(type); });
}

} // namespace vevizir::device
