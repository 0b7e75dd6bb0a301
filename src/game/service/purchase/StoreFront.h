#pragma once

#include "engine/framework/Actor.h"

namespace vevizir::inline service {

// Buys coin and token packages in the device's store, and announces how each purchase ends.
class StoreFront final : public Actor {
public:
    void start(const std::string& billingKey);
    void buy(int currencyPackageId);

private:
    void announcePurchase(const Event& notice) const;
    void announceFailure() const;
};

} // namespace vevizir::inline service
