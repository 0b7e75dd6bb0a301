#include "game/service/purchase/CoinAmountUpdateService.h"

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

void CoinAmountUpdateService::handleLoadComplete(const std::string& answer) {
    guarded([&] {
        const BalanceUpdate update = settle(answeredField(PAYMENT_ID), answer);
        applyBalances(update.coins, update.tokens, *user, moduleBus);
        carryIntoLastSpin(update, injector());
    });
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
