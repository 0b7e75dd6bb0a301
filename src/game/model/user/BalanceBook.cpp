/*
 * Works out which coin and token balances hold when server answers come late or out of order. A
 * request carries a Moment, a serial with the totals spent so far; its answer is dropped if one
 * with a higher serial was taken, and otherwise loses what was spent since.
 */
#include "game/model/user/BalanceBook.h"

#include <algorithm>
#include <cmath>

namespace vevizir::inline model {

double toCents(double amount) {
    return std::round(amount * 100) / 100;
}

BalanceBook::Moment BalanceBook::mark() {
    ++_now.serial;
    return _now;
}

void BalanceBook::openSpin(double coins, double tokens) {
    // The bet is added before the mark, so the spin's own moment includes it and its answer is not
    // charged for it again.
    _now.coinsSpent += coins;
    _now.tokensSpent += tokens;
    _spin = mark();
}

double BalanceBook::coinsNow(const Moment& asked, double coins) {
    if (!std::isfinite(coins) || isOvertaken(asked)) return user->coins;
    _coinsSerial = asked.serial;
    for (const Prize& prize : _prizes) {
        if (asked.serial <= prize.granted) coins += prize.coins;
    }
    // If 5 coins were spent when asked and 7 are now, an answer of 100 gives 98.
    return toCents(coins - (_now.coinsSpent - asked.coinsSpent));
}

double BalanceBook::tokensNow(const Moment& asked, double tokens) {
    if (!std::isfinite(tokens) || asked.serial < _tokensSerial) return user->tokens;
    _tokensSerial = asked.serial;
    return toCents(tokens - (_now.tokensSpent - asked.tokensSpent));
}

double BalanceBook::coinsAfterBonusGame(const Moment& asked, double coins) {
    for (const Prize& prize : _prizes) {
        if (prize.granted < asked.serial && asked.serial <= prize.added) coins += prize.coins;
    }
    // Keeps a prize granted at spin() from counting as overtaken by the bonus game's own balance.
    _spin.serial = std::max(_spin.serial, asked.serial);
    return coinsNow(asked, coins);
}

double BalanceBook::coinsWithPrize(const Moment& granted, double prize) {
    _prizes.push_back({prize, granted.serial, _now.serial});
    return isOvertaken(granted) ? user->coins : user->coins + prize;
}

} // namespace vevizir::inline model
