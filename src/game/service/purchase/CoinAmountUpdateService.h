#pragma once

#include "device/Store.h"
#include "engine/framework/Command.h"
#include "game/service/http/QueuedPostService.h"
#include "game/service/purchase/Balance.h"

#include <map>
#include <set>

namespace vevizir::inline service {

class ICoinAmountUpdateService {
public:
    virtual ~ICoinAmountUpdateService() = default;
    virtual void requestData(int currencyPackageId, const device::Purchase& purchase) = 0;
    virtual void postKeptReceipts() = 0;
    // Posts the receipt of a purchase that the store still holds, and has it consumed once the server has credited it.
    virtual void postUnconsumed(const device::Purchase& purchase) = 0;
};

// Posts the store's receipts to the game server, which credits them, and applies the new balances. A receipt stays on
// the device, or with the store, until the server has credited it, or refused it at a later launch.
class CoinAmountUpdateService final : public QueuedPostService, public ICoinAmountUpdateService {
public:
    void requestData(int currencyPackageId, const device::Purchase& purchase) override;
    void postKeptReceipts() override;
    void postUnconsumed(const device::Purchase& purchase) override;

private:
    void handleLoadComplete(const std::string& answer) override;
    BalanceUpdate settle(const std::string& orderId, const std::string& answer);

    Inject<UserModel> user{*this};
    Inject<ICoinAmountUpdateDataParser> parser{*this};
    std::set<std::string> _repeatedOrderIds;
    std::map<std::string, std::string> _unconsumedProducts; // by order id
};

// On COIN_PACKAGE_PURCHASED.
class RequestCoinAmountUpdateCommand final : public Command {
    Inject<ICoinAmountUpdateService> service{*this};
    void execute(const Event& event) override;
};

// On GAME_READY: posts the receipts that were paid for but never credited. They go to the player who is logged in now:
// a guest who has since moved to the social network has no way back to the account that made the purchase.
class PostKeptReceiptsCommand final : public Command {
    Inject<ICoinAmountUpdateService> service{*this};
    void execute(const Event&) override { service->postKeptReceipts(); }
};

} // namespace vevizir::inline service
