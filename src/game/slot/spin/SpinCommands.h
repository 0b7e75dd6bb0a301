#pragma once

#include "engine/framework/Command.h"
#include "game/model/shopping/ShoppingModel.h"
#include "game/slot/spin/SpinDataLoaderService.h"

namespace vevizir::slot {

// Decides whether a spin may go ahead. If so it is paid for on the device at once, and the reels start; the server's
// own balances come with the outcome.
class RequestSpinCommand final : public Command {
    // What one spin costs, and what is sent with it.
    struct Order {
        bool free = false;
        double bet = 0;
        std::shared_ptr<ItemVO> booster;
        double giftItemId = NOT_A_NUMBER; // the owned booster that pays for it
        std::string currencyType;         // empty unless the booster is bought
        double boosterCoins = 0;
        double boosterTokens = 0;
    };

    void execute(const Event&) override;
    Order makeOrder() const;

    // When not, the player is told why.
    bool canAfford(const Order& order);
    void refuseForCoins(std::initializer_list<PayloadEntry> payload = {});
    void refuseForTokens();

    void payTokens(double tokens);
    void payCoins(double coins);
    void countFreeSpin();
    void countMiles();
    void start(const Order& order);

    Inject<SlotModel> slot{*this};
    Inject<UserModel> user{*this};
    Inject<BalanceBook> balances{*this};
    Inject<ShoppingModel> shopping{*this};
};

// Asks the game server for the result of the spin that has just started.
class RequestSpinDataCommand final : public Command {
    void execute(const Event& event) override;

    Inject<SlotModel> slot{*this};
    Inject<ISpinDataLoaderService> service{*this, SpinDataLoaderService::NAME};
};

// Makes the slot spin again after each outcome. No button asks for it.
class StartAutoSpinCommand final : public Command {
    void execute(const Event&) override;

    Inject<SlotModel> slot{*this};
};

class StopAutoSpinCommand final : public Command {
    void execute(const Event&) override { slot->autoSpin = false; }

    Inject<SlotModel> slot{*this};
};

} // namespace vevizir::slot
