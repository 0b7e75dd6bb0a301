#pragma once

#include "game/event/PayloadTypes.h"
#include "game/model/badge/BadgeModel.h"
#include "game/model/offer/CurrencySaleVO.h"
#include "game/model/user/LevelVo.h"

#include <optional>

namespace vevizir::inline model {

// One pay line that won.
struct LineWonVO {
    std::string line;            // its pattern, as BetLine::betLine; empty when the slot has no such line
    unsigned lineIndex = 0;      // its number, from 1; 0 when the slot has no such line
    unsigned winningSymbols = 0; // how many win, from the left
};

// The summary of a finished series of free spins.
struct FreeSpinResults {
    double totalCoins = NOT_A_NUMBER;
    double totalSpins = NOT_A_NUMBER;
};

// A destination that a spin has made playable.
struct UnlockedDestination {
    int id = 0;
    std::string name;
    std::string unlockedDestinationAssetLocation;
    std::string facebookShareAssetLocation;
};

// The frequent-flyer status that a spin has brought. The figures are texts, as UserModel holds them.
struct FrequentFlyerStatusData {
    unsigned id = 0;
    std::string status;
    std::string remainingMiles;
    std::string remainingDays;
    std::string remainingHours;
    std::string remainingMinutes;
    bool highestProgram = false;
    std::string cumulativeMiles;
};

// The stars earned in the destination, as they stand after a spin.
struct StarsData {
    bool bigWinStar = false;
    bool megaWinStar = false;
    bool fiveInARowStar = false;
    bool scatterStar = false;
    bool bonusGameStar = false;
    double slotStarsPrize = 0; // coins, paid with the spin that completes the five
};

// The server's verdict on one spin.
struct SpinResultVO {
    std::vector<int> lineResults; // for each reel, the place on its strip that stops in the middle row
    std::vector<LineWonVO> linesWon;
    std::vector<SymbolPosition> bonus;
    std::vector<SymbolPosition> scatter;
    unsigned freeSpins = 0; // left to play
    double coinsWon = NOT_A_NUMBER;
    double userCoinsAfterSpin = NOT_A_NUMBER;
    double userTokensAfterSpin = NOT_A_NUMBER;
    double xp = NOT_A_NUMBER; // after the spin

    // Only when this spin brought them
    std::optional<FreeSpinResults> freeSpinResults;
    std::shared_ptr<LevelVo> newLevelData;
    std::optional<UnlockedDestination> unlockedDestination;
    std::optional<FrequentFlyerStatusData> frequentFlyerStatus;
    std::shared_ptr<CurrencySaleVO> currencySaleVO;

    OwnedBadgeList badges;
    std::shared_ptr<StarsData> starsData = std::make_shared<StarsData>(); // never null
    bool isJackpot = false;                                               // no answer sets it
};

} // namespace vevizir::inline model
