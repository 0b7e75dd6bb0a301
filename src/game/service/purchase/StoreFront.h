#pragma once

#include "engine/framework/Actor.h"
#include "game/service/purchase/CoinAmountUpdateService.h"

namespace vevizir::inline service {

// Buys coin and token packages in the device's store, and announces how each purchase ends.
class StoreFront final : public Actor {
public:
    void start(const std::string& billingKey);
    void buy(int currencyPackageId);

private:
    void onPurchase(const device::Purchase& purchase);
    void announcePurchase(const device::Purchase& purchase) const;
    void announceFailure() const;

    Inject<ICoinAmountUpdateService> receipts{*this};
};

} // namespace vevizir::inline service
