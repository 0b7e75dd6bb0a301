#pragma once

#include "device/Prompter.h"
#include "engine/core/EventDispatcher.h"
#include "engine/json/Json.h"
#include "engine/storage/EncryptedStore.h"

#include <filesystem>

namespace vevizir::device {

// None is raised inside the call that it answers.
struct StoreEvent : EventClass<"StoreEvent"> {
    static constexpr Type SERVICE_READY{"store_service_ready"};
    static constexpr Type BILLING_NOT_SUPPORTED{"store_billing_not_supported"};
    static constexpr Type PURCHASE_SUCCEEDED{"store_purchase_succeeded"}; // key::purchases
    static constexpr Type PURCHASE_FAILED{"store_purchase_failed"};       // also when it was cancelled
    static constexpr Type CONSUME_SUCCEEDED{"store_consume_succeeded"};
    static constexpr Type CONSUME_FAILED{"store_consume_failed"};
};

// The store's receipt.
struct Purchase {
    std::string orderId;
    std::string productId;
    std::string purchaseToken;
    std::string jsonData;  // exactly as the store issued it
    std::string signature; // of jsonData
};

// A receipt as an object of members named like its fields, and back.
Json toJson(const Purchase& purchase);
Purchase purchaseFrom(const Json& data);

namespace key {
inline constexpr Key<std::vector<Purchase>> purchases{"purchases"};
}

class IStore : public EventDispatcher {
public:
    virtual bool isSupported() const = 0;
    virtual bool isRunning() const = 0;
    virtual void start(const std::string& billingKey) = 0;
    virtual void purchase(const std::string& productId) = 0;
    virtual void consume(const std::string& productId) = 0;
};

// A store in which no money moves. It signs its receipts with a key that the local server reads too. Like a real store,
// it keeps each purchase until the game consumes it, hands those that it keeps over again at every start, and does
// not sell a product again before its last purchase is consumed.
class LocalStore final : public IStore {
public:
    // For tests.
    struct Script {
        bool supported = true;
        ScriptedOutcome purchase;
        bool consumeFails = false;
    } script;

    // Like a real store's, its records are on a disk of its own, which outlives it.
    LocalStore(std::shared_ptr<Prompter> prompter, std::filesystem::path keyFile,
               const std::filesystem::path& purchasesFolder, Disk& disk)
        : _prompter(std::move(prompter)), _disk(disk), _keyFile(std::move(keyFile)), _purchases(purchasesFolder, disk) {
    }

    bool isSupported() const override { return script.supported; }
    bool isRunning() const override { return _running; }
    void start(const std::string& billingKey) override;
    void purchase(const std::string& productId) override;
    void consume(const std::string& productId) override;

    // The purchases that the game has not consumed, oldest first. Throws a Failure when they cannot be read just now.
    std::vector<Purchase> unconsumed();

private:
    void finishPurchase(const std::string& productId, Outcome outcome);
    // Signs a receipt and writes the purchase down; nothing when either fails.
    std::optional<Purchase> issueReceipt(const std::string& productId);
    // Also when its purchases cannot be read just now: it sells nothing then.
    bool owns(const std::string& productId);
    // Throws a Failure when the disk refuses.
    void setUnconsumed(const std::vector<Purchase>& purchases);
    void raiseLater(Event event);

    std::shared_ptr<Prompter> _prompter;
    Disk& _disk;
    std::filesystem::path _keyFile;
    EncryptedStore _purchases;
    bool _running = false;
};

} // namespace vevizir::device
