/*
 * Stores the unanswered receipts as one JSON list under a single key of the secret store, and maps
 * package ids to product names and back. Each change goes through rewrite, which reads the whole
 * list, lets a callback edit it and writes it back, so keep, forget and canKeep meet failures in
 * the same way. Nothing is cached: isKept reads the stored list again on each call.
 */
#include "game/service/purchase/Receipts.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/json/Json.h"
#include "engine/storage/Storage.h"

#include <algorithm>
#include <functional>

namespace vevizir::inline service {

namespace {

using device::Purchase;

constexpr std::string_view PRODUCT_PREFIX = "currency_package_";
constexpr auto STORE_KEY = "pending_receipts";

// Whether the receipts kept, changed so, are written. Nothing is when they cannot be read just now, or the disk
// refuses, which is logged.
bool rewrite(const std::function<void(std::vector<Purchase>&)>& change) {
    try {
        std::vector<Purchase> receipts = KeptReceipts::all();
        change(receipts);
        Json::List entries;
        for (const Purchase& receipt : receipts) entries.push_back(device::toJson(receipt));
        Storage::current().secrets.set(STORE_KEY, Json::list(std::move(entries)).dump());
        return true;
    } catch (const Failure& failure) {
        warn("the kept receipts cannot be written: {}", failure.what());
        return false;
    }
}

void removeOrder(std::vector<Purchase>& receipts, const std::string& orderId) {
    std::erase_if(receipts, [&](const Purchase& receipt) { return receipt.orderId == orderId; });
}

} // namespace

std::string productIdOf(int currencyPackageId) {
    return fmt::format("{}{}", PRODUCT_PREFIX, currencyPackageId);
}

// Undoes productIdOf: the prefix is cut off and the rest read as a number, so
// "currency_package_12" gives 12.
int currencyPackageIdOf(const Purchase& purchase) {
    if (!purchase.productId.starts_with(PRODUCT_PREFIX)) return 0;
    return toInt32(textToNumber(purchase.productId.substr(PRODUCT_PREFIX.size())));
}

std::vector<Purchase> KeptReceipts::all() {
    // Stands outside the try, so that a Failure here reaches the caller. rewrite then stops before
    // its set, and does not replace receipts it could not see.
    const std::optional<std::string> kept = Storage::current().secrets.get(STORE_KEY);
    try {
        return Json::parse(kept.value_or("[]")).map(device::purchaseFrom);
    } catch (const Failure& failure) {
        warn("the kept receipts cannot be read: {}", failure.what());
        return {};
    }
}

bool KeptReceipts::keep(const Purchase& purchase) {
    return rewrite([&](std::vector<Purchase>& receipts) {
        // Keeps one entry per order: a receipt reported twice replaces its older copy and moves to
        // the end of the list.
        removeOrder(receipts, purchase.orderId);
        receipts.push_back(purchase);
    });
}

bool KeptReceipts::isKept(const std::string& orderId) {
    try {
        return std::ranges::any_of(all(), [&](const Purchase& receipt) { return receipt.orderId == orderId; });
    } catch (const Failure& failure) {
        warn("{}", failure.what());
        return false;
    }
}

void KeptReceipts::forget(const std::string& orderId) {
    rewrite([&](std::vector<Purchase>& receipts) { removeOrder(receipts, orderId); });
}

bool KeptReceipts::canKeep() {
    // The empty change still takes the full way of reading, encoding and writing, so true means
    // that a real keep would have got through just now.
    return rewrite([](std::vector<Purchase>&) {});
}

} // namespace vevizir::inline service
