#pragma once

#include "engine/framework/Actor.h"
#include "game/model/badge/BadgeModel.h"
#include "game/model/user/UserModel.h"

namespace vevizir::inline service {

// The player's balances after a purchase or a collected gift.
struct BalanceUpdate {
    double coins = NOT_A_NUMBER;
    double tokens = NOT_A_NUMBER;
    std::optional<OwnedBadgeList> badges;

    // Reads `coins`, `tokens` and `badges` of the object. Fails unless both balances are numbers, and for more badges
    // than the catalogue has.
    static BalanceUpdate fromJson(const Json& data, const BadgeModel& catalogue);
};

// Announces each new balance, with a sound when it has grown, and only then stores it; the coins first.
void applyBalances(double coins, double tokens, UserModel& user, const BusPort& moduleBus);

class ICoinAmountUpdateDataParser {
public:
    virtual ~ICoinAmountUpdateDataParser() = default;
    virtual BalanceUpdate parse(std::string_view answer) const = 0;
};

// Reads an answer that carries the new balances in its `UserData`.
class CoinAmountUpdateDataParser final : public Actor, public ICoinAmountUpdateDataParser {
public:
    BalanceUpdate parse(std::string_view answer) const override;

private:
    Inject<BadgeModel> badgeCatalogue{*this};
};

} // namespace vevizir::inline service
