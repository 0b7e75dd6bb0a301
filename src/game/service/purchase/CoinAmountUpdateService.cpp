#include "game/service/purchase/CoinAmountUpdateService.h"

#include "device/Device.h"
#include "game/event/Keys.h"
#include "game/service/purchase/Receipts.h"

namespace vevizir::inline service {

namespace {

constexpr auto PAYMENT_ID = "payment_id";

} // namespace

void CoinAmountUpdateService::requestData(int currencyPackageId, const device::Purchase& purchase) {
    // Before the login the server could only refuse it; it is kept, and goes out when the game is ready.
    if (game->authenticityToken.empty()) return;
    if (isQueued(PAYMENT_ID, purchase.orderId)) return;

    queuePost(game->currencyAmountUpdateUrl(), {{PAYMENT_ID, purchase.orderId},
                                                {"json_data", purchase.jsonData},
                                                {"purchase_token", purchase.purchaseToken},
                                                {"signed_request", purchase.signature},
                                                {"method", "payments_status_update"},
                                                {"currency_package_id", std::to_string(currencyPackageId)}});
}

// Receipts that cannot be read just now stay on the disk, for the next launch.
void CoinAmountUpdateService::postKeptReceipts() {
    std::vector<device::Purchase> kept;
    try {
        kept = KeptReceipts::all();
    } catch (const Failure& failure) {
        return reportFailure(failure.what());
    }
    for (const device::Purchase& receipt : kept) {
        _repeatedOrderIds.insert(receipt.orderId);
        requestData(currencyPackageIdOf(receipt), receipt);
    }
}

void CoinAmountUpdateService::postUnconsumed(const device::Purchase& purchase) {
    _unconsumedProducts[purchase.orderId] = purchase.productId;
    requestData(currencyPackageIdOf(purchase), purchase);
}

void CoinAmountUpdateService::handleLoadComplete(const std::string& answer) {
    guarded([&] {
        const BalanceUpdate update = settle(answeredField(PAYMENT_ID), answer);
        applyBalances(balances->coinsNow(asked(), update.coins), balances->tokensNow(asked(), update.tokens), *user,
                      moduleBus);
    });
}

// A first refusal may be a passing trouble of the server's, but that of a repeated post is its last word: kept for
// ever, the receipt would end every launch in the error pop-up. Anything else, such as the login page of a public
// network, is no answer at all.
BalanceUpdate CoinAmountUpdateService::settle(const std::string& orderId, const std::string& answer) {
    try {
        BalanceUpdate update = parser->parse(answer);
        KeptReceipts::forget(orderId);
        if (const auto product = _unconsumedProducts.extract(orderId); product && device::Device::current().store)
            device::Device::current().store->consume(product.mapped());
        return update;
    } catch (const ServerRefusal&) {
        if (_repeatedOrderIds.contains(orderId)) KeptReceipts::forget(orderId);
        throw;
    }
}

void RequestCoinAmountUpdateCommand::execute(const Event& event) {
    service->requestData(event[key::currencyPackageId], require(event[key::orderData], "the receipt"));
}

} // namespace vevizir::inline service
