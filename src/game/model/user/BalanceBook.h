#pragma once

#include "game/model/user/UserModel.h"

namespace vevizir::inline model {

// Amounts have no parts of a cent. Without this, binary fractions would leave the last bet a hair out of reach.
double toCents(double amount);

// Keeps an old balance from undoing a newer change. The server names the balances as they were when it was asked, but
// an answer may be slow, and a spin's is held back until its outcome is shown: meanwhile the player may have placed a
// bet, or bought coins. The book only says what a balance is now; the caller stores and announces it.
class BalanceBook final : public Actor {
public:
    struct Moment {
        unsigned serial = 0;
        // All that the device had taken off the balances by then.
        double coinsSpent = 0;
        double tokensSpent = 0;
    };

    // For a request that leaves now.
    Moment mark();
    // A spin starts, for which the device takes this off.
    void openSpin(double coins, double tokens);
    Moment spin() const { return _spin; }

    // The balance that the server has named for that moment, less what was spent since. If it has named none, or one
    // for a later moment since, the balance held stands.
    double coinsNow(const Moment& asked, double coins);
    double tokensNow(const Moment& asked, double tokens);
    // Like the spin that won the game, its balance leaves out a prize for the stars.
    double coinsAfterBonusGame(const Moment& asked, double coins);
    // With a prize that the server granted at that moment, unless a later balance has brought it already. Either way
    // the prize is in the balance from now on, and the book adds it to any later answer that leaves it out.
    double coinsWithPrize(const Moment& granted, double prize);

    // The server has named the coins for a later moment.
    bool isOvertaken(const Moment& moment) const { return moment.serial < _coinsSerial; }

private:
    // One that the server granted without naming a balance that holds it, with the serials of when it was granted and
    // when the device took it into the balance held, by adding it or by finding that a later answer had brought it.
    // The answers that leave it out are those asked for by the grant, and that of a bonus game won by the granting
    // spin, which is asked for before the prize is taken in, since a spin's stars are settled after its bonus game.
    struct Prize {
        double coins;
        unsigned granted;
        unsigned added;
    };

    Inject<UserModel> user{*this};
    Moment _now;
    Moment _spin;
    std::vector<Prize> _prizes;
    // Of the newest balances taken from the server.
    unsigned _coinsSerial = 0;
    unsigned _tokensSerial = 0;
};

} // namespace vevizir::inline model
