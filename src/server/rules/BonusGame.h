#pragma once

#include "server/rules/Player.h"

namespace vevizir::server {

// The prizes of one bonus game, in points. The client spreads `total` over the symbols by a fixed table and reports
// what the player picked; the server works out the same values to know what a player can have reached.
class BonusPrizes {
public:
    BonusPrizes(const BonusRules& rules, int prizePerLine, int lines);

    int smallest() const { return _smallest; }
    int total() const { return _total; }

    int leastPoints() const;
    int mostPoints() const;
    int pickAtRandom(Random& random) const;

private:
    struct Board {
        int picks = 0;
        std::vector<int> values; // highest first
    };

    int _smallest;
    int _total;
    std::vector<Board> _boards;
};

struct BonusReport {
    std::string accessCode;
    int points = 0;
    double wd = 0;
    double xw = 0;
    double tw = 0;
    std::string p;
};

// Answers the access code. An earlier game that was never finished is forfeit.
std::string openBonusGame(Play& play, const BonusPrizes& prizes, Amount betPerLine, Amount starsPrize);

// Pays the result and answers the balance that the client is to show.
Amount finishBonusGame(Play& play, const BonusReport& report);

} // namespace vevizir::server
