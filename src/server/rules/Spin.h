#pragma once

#include "server/rules/BonusGame.h"
#include "server/rules/Progress.h"
#include "server/rules/Reels.h"

namespace vevizir::server {

struct SpinOrder {
    Bet bet;
    std::optional<int> itemId;    // the armed booster
    std::optional<int> boosterId; // an owned one of its type, which is used up in place of paying
    std::string currency;
};

struct WonBonusGame {
    std::string accessCode;
    BonusPrizes prizes;
};

struct SpinResult {
    const Destination* destination = nullptr;
    Landing landing;
    Amount coinsWon;
    Advance advance;
    Amount starsPrize;
    std::optional<OwnedBooster> usedBooster;
    std::optional<FreeSpinSeries> finishedSeries;
    std::optional<WonBonusGame> bonusGame;
};

using StopSource = std::function<Stops(const Machine&, int lines)>;

// Refuses a destination that does not exist or is not open to the player.
const Destination& unlockedDestination(const Play& play, int id);

// Makes it the one that spins are played at. Answers whether this is the first visit, whose bonus it pays.
bool arrive(Play& play, const Destination& destination);

// Plays one spin at the destination opened last. The stops are asked for only once the order has been accepted.
SpinResult spin(Play& play, const SpinOrder& order, const StopSource& nextStops);

} // namespace vevizir::server
