#pragma once

#include "engine/framework/Actor.h"
#include "game/model/slot/ReelSymbolVO.h"
#include "game/model/slot/SpinResultVO.h"

#include <utility>

namespace vevizir::inline model {

// One pay line of the slot.
struct BetLine {
    unsigned id = 0;        // what a spin's answer calls it
    std::string betLine;    // one digit a reel from the left: 1 bottom, 2 middle, 3 top
    unsigned lineIndex = 0; // the number that the player sees, from 1
};

// The open slot machine: its configuration, the bet, and the state of the spin in progress. It lives for one visit, and
// so is also the owner for timers that must end with the visit.
class SlotModel : public Actor {
public:
    // From the slot data
    std::string name;
    std::string listedAssetsLocation; // as the server gives it; load from assetsLocation()
    std::vector<BetLine> betLines;
    unsigned levelRequired = 0;
    unsigned maxLines = 0;
    double maxBet = NOT_A_NUMBER;   // per line; rises with the player's level
    std::vector<double> betAmounts; // the steps of the bet per line
    ReelSymbolList symbolValues;
    bool firstTime = false;           // the player's first visit to this destination
    unsigned bonusTokens = 0;         // granted on arrival
    double bonusCoins = NOT_A_NUMBER; // granted on arrival; -1 when the slot data has none
    std::string fiveInARowFacebookShareAssetLocation;
    std::string megaWinFacebookShareAssetLocation;
    std::string freeSpinResultsFacebookShareAssetLocation;

    // From the reel data
    std::string promoUrl;
    unsigned pendingFreeSpins = 0; // left from an earlier visit; forgotten once a spin result is stored

    // The bet
    unsigned linesBet = 0;
    int betPerLineIndex = 0; // into betAmounts

    // The spin flow
    bool freeSpin = false; // the last result, when it was stored, left free spins to play
    bool autoSpin = false;
    bool reelsTurning = false;             // from an accepted request until the fifth reel has stopped
    std::shared_ptr<ItemVO> spinBooster;   // the booster that was sent with the current spin, if any
    unsigned cumulativeSpins = 0;          // requested in this visit, free ones included
    unsigned boosterSpinCheck = 4;         // the spin at which the boosters tutorial is next due
    bool fiveInARowPopUpDisplayed = false; // any win pop-up has been shown for this spin
    bool showOutOfTokensPopUp = false;     // this spin's booster took the last tokens
    bool gameStatusChecked = false;        // the once-a-spin checks have run
    bool levelUpSaleOpen = false;          // the outcome chain waits for the sale that it opened

    // The address of the destination's package for this device.
    std::string assetsLocation() const;

    // Where new players start, and are shown the tutorials.
    bool isFirstDestination() const { return toLower(name) == "las vegas"; }
    // The next spin comes without a tap.
    bool spinsByItself() const { return freeSpin || autoSpin; }
    // The next spin costs nothing, also the first of those left from an earlier visit.
    bool nextSpinIsFree() const { return freeSpin || pendingFreeSpins > 0; }

    // NaN while the index lies outside the list.
    double betPerLine() const;
    // The bet per line times the lines, cut to a multiple of 0.05.
    double totalBet() const;
    // Selects that step, or the first when the list has no such amount.
    void selectBetAmount(double amount);

    // The bet wraps round between the first step and the one that equals maxBet, the lines between 1 and maxLines.
    void increaseBetAmount();
    void decreaseBetAmount();
    void addBetLine();
    void removeBetLine();
    void setMaxBet();

    double jackpot() const { return _jackpot; }
    // Works the jackpot out from the pay values and maxBet, and sends JACKPOT_VALUE_UPDATED on the context bus.
    void setJackpotValue();

    // Null before the visit's first answer.
    std::shared_ptr<SpinResultVO> spinResult() const { return _spinResult; }
    // Also sets freeSpin.
    void setSpinResult(std::shared_ptr<SpinResultVO> result);

    // For an unknown id these give the empty text, 0 and null.
    std::string getBetLineLineById(unsigned id) const;
    unsigned getBetLineIndexById(unsigned id) const;
    std::shared_ptr<ReelSymbolVO> getReelSymbolById(unsigned id) const;

    void reset();
    void resetCumulativeSpins() { cumulativeSpins = 0; }
    void incrementCumulativeSpins() { ++cumulativeSpins; }
    // Called when the tutorial is shown, this makes it due at spins 4, 12, 36 and so on.
    void increaseBoosterSpinCheck() { boosterSpinCheck = 2 * boosterSpinCheck + cumulativeSpins; }
    // Whether the boosters tutorial is due at this spin; if so, it is counted as shown. It never is while the spins
    // come without a tap.
    bool takeBoostersTutorial(bool firstTimer);
    // Whether the checks that close the latest spin are still to be made; if so, they count as made now. Whichever
    // comes first makes them: the end of the spin's outcome, the next spin request, or the end of the visit.
    bool takeClosingChecks() { return !std::exchange(gameStatusChecked, true); }

private:
    int stepOf(double amount) const;
    BetLine betLineById(unsigned id) const;

    double _jackpot = NOT_A_NUMBER;
    std::shared_ptr<SpinResultVO> _spinResult;
};

} // namespace vevizir::inline model
