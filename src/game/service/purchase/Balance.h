#pragma once

#include "game/model/user/UserModel.h"

namespace vevizir::inline service {

// The player's balances after a purchase or a collected gift.
struct BalanceUpdate {
    double coins = NOT_A_NUMBER;
    double tokens = NOT_A_NUMBER;
    std::optional<OwnedBadgeList> badges;

    // Reads `coins`, `tokens` and `badges` of the object. Fails unless both balances are numbers.
    static BalanceUpdate fromJson(const Json& data);
};

// Announces each new balance, with a sound when it has grown, and only then stores it; the coins first.
void applyBalances(double coins, double tokens, UserModel& user, const BusPort& moduleBus);

class ICoinAmountUpdateDataParser {
public:
    virtual ~ICoinAmountUpdateDataParser() = default;
    virtual BalanceUpdate parse(std::string_view answer) const = 0;
};

// Reads an answer that carries the new balances in its `UserData`.
class CoinAmountUpdateDataParser final : public ICoinAmountUpdateDataParser {
public:
    BalanceUpdate parse(std::string_view answer) const override;
};

} // namespace vevizir::inline service
