#include "game/service/purchase/CoinAmountUpdateService.h"

#include "game/event/Keys.h"
#include "game/service/purchase/Receipts.h"

#include <algorithm>

namespace vevizir::inline service {

void CoinAmountUpdateService::requestData(int currencyPackageId, const device::Purchase& purchase) {
    // Before the login the server could only refuse it; it is kept, and goes out when the game is ready.
    if (game->authenticityToken.empty()) return;
    if (std::ranges::find(_orderIds, purchase.orderId) != _orderIds.end()) return;

    _orderIds.push_back(purchase.orderId);
    queuePost(game->currencyAmountUpdateUrl(), {{"payment_id", purchase.orderId},
                                                {"json_data", purchase.jsonData},
                                                {"purchase_token", purchase.purchaseToken},
                                                {"signed_request", purchase.signature},
                                                {"method", "payments_status_update"},
                                                {"currency_package_id", std::to_string(currencyPackageId)}});
}

void CoinAmountUpdateService::handleLoadComplete(const std::string& answer) {
    guarded([&] {
        const BalanceUpdate update = settle(takeFirstOrderId(), answer);
        applyBalances(update.coins, update.tokens, *user, moduleBus);
    });
}

void CoinAmountUpdateService::handleError(const std::string& reason) {
    takeFirstOrderId();
    reportFailure(reason);
}

std::string CoinAmountUpdateService::takeFirstOrderId() {
    std::string orderId = std::move(_orderIds.front());
    _orderIds.pop_front();
    return orderId;
}

// New balances and a refusal are both the server's last word on a receipt. Anything else, such as the login page of a
// public network, is not, and the receipt stays kept.
BalanceUpdate CoinAmountUpdateService::settle(const std::string& orderId, const std::string& answer) const {
    try {
        BalanceUpdate update = parser->parse(answer);
        KeptReceipts::forget(orderId);
        return update;
    } catch (const ServerRefusal&) {
        KeptReceipts::forget(orderId);
        throw;
    }
}

void RequestCoinAmountUpdateCommand::execute(const Event& event) {
    service->requestData(event[key::currencyPackageId], require(event[key::orderData], "the receipt"));
}

void PostKeptReceiptsCommand::execute(const Event&) {
    for (const device::Purchase& receipt : KeptReceipts::all())
        service->requestData(currencyPackageIdOf(receipt), receipt);
}

} // namespace vevizir::inline service
