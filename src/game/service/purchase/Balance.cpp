/*
 * Reads new coin and token balances from an answer and applies them to the player, announcing each
 * on the module bus. Parsing does not touch the player and rejects values that are not finite.
 * Callers then pass the balances to applyBalances, which compares and stores them without further
 * checks.
 */
#include "game/service/purchase/Balance.h"

#include "game/event/ClientEvent.h"
#include "game/event/SoundEvent.h"
#include "game/service/http/HTTPServiceAbstract.h"

#include <cmath>

namespace vevizir::inline service {

namespace {

// What is sent when one of the two currencies changes.
struct Announcement {
    EventType increased;
    EventType updated;
    // The key under which either event carries the new balance.
    Key<double> amount;
};

constexpr Announcement COINS{ClientEvent::USER_COINS_AMOUNT_INCREASED, ClientEvent::USER_COINS_AMOUNT_UPDATED,
                             key::coinsAmount};
constexpr Announcement TOKENS{ClientEvent::USER_TOKENS_AMOUNT_INCREASED, ClientEvent::USER_TOKENS_AMOUNT_UPDATED,
                              key::tokensAmount};

// Going from 500 to 750 sends the sound and the increased event with 750; going from 750 to 750 or
// to 600 sends just the updated event. The message carries the new balance, because the model is
// written after it.
void changeBalance(double& held, double balance, const Announcement& announcement, const BusPort& moduleBus) {
    const bool grown = balance > held;
    if (grown) moduleBus.send(SoundEvent::DAILY_BONUS);
    moduleBus.send(grown ? announcement.increased : announcement.updated, {announcement.amount = balance});
    held = balance;
}

double readBalance(const Json& data, std::string_view member) {
    const double balance = data.required(member).number();
    // NaN is greater than nothing, so it would pass as no gain and be stored as the balance.
    if (!std::isfinite(balance)) fail("\"{}\" is no number", member);
    return balance;
}

} // namespace

BalanceUpdate BalanceUpdate::fromJson(const Json& data, const BadgeModel& catalogue) {
    BalanceUpdate update{readBalance(data, "coins"), readBalance(data, "tokens")};
    // Without badges the member stays empty, which tells callers that there is nothing to merge.
    if (data["badges"].present()) update.badges = OwnedBadge::listFromJson(data["badges"], catalogue);
    return update;
}

void applyBalances(double coins, double tokens, UserModel& user, const BusPort& moduleBus) {
    changeBalance(user.coins, coins, COINS, moduleBus);
    changeBalance(user.tokens, tokens, TOKENS, moduleBus);
}

BalanceUpdate CoinAmountUpdateDataParser::parse(std::string_view answer) const {
    return BalanceUpdate::fromJson(readAnswer(answer).required("UserData"), *badgeCatalogue);
}

} // namespace vevizir::inline service
