#include "game/service/purchase/Receipts.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/json/Json.h"
#include "engine/storage/Storage.h"

#include <algorithm>

namespace vevizir::inline service {

namespace {

using device::Purchase;

constexpr std::string_view PRODUCT_PREFIX = "currency_package_";
constexpr auto STORE_KEY = "pending_receipts";

std::vector<Purchase> allExcept(const std::string& orderId) {
    std::vector<Purchase> receipts = KeptReceipts::all();
    std::erase_if(receipts, [&](const Purchase& receipt) { return receipt.orderId == orderId; });
    return receipts;
}

bool write(const std::vector<Purchase>& receipts) {
    Json::List entries;
    for (const Purchase& receipt : receipts) entries.push_back(device::toJson(receipt));
    try {
        Storage::current().secrets.set(STORE_KEY, Json::list(std::move(entries)).dump());
        return true;
    } catch (const Failure& failure) {
        warn("the kept receipts cannot be written: {}", failure.what());
        return false;
    }
}

} // namespace

std::string productIdOf(int currencyPackageId) {
    return fmt::format("{}{}", PRODUCT_PREFIX, currencyPackageId);
}

int currencyPackageIdOf(const Purchase& purchase) {
    if (!purchase.productId.starts_with(PRODUCT_PREFIX)) return 0;
    return toInt32(textToNumber(purchase.productId.substr(PRODUCT_PREFIX.size())));
}

std::vector<Purchase> KeptReceipts::all() {
    try {
        return Json::parse(Storage::current().secrets.get(STORE_KEY).value_or("[]")).map(device::purchaseFrom);
    } catch (const Failure& failure) {
        warn("the kept receipts cannot be read: {}", failure.what());
        return {};
    }
}

bool KeptReceipts::keep(const Purchase& purchase) {
    std::vector<Purchase> receipts = allExcept(purchase.orderId);
    receipts.push_back(purchase);
    return write(receipts);
}

bool KeptReceipts::isKept(const std::string& orderId) {
    return std::ranges::any_of(all(), [&](const Purchase& receipt) { return receipt.orderId == orderId; });
}

void KeptReceipts::forget(const std::string& orderId) {
    write(allExcept(orderId));
}

bool KeptReceipts::canKeep() {
    return write(all());
}

} // namespace vevizir::inline service
