#pragma once

#include "engine/tween/Tween.h"
#include "game/kit/StarWinDisplay.h"
#include "game/slot/hud/HUDHolderView.h"

namespace vevizir::slot {

// The control bar: writes its figures, turns taps into events and locks its buttons during a spin. Until it has been
// arranged it ignores whatever it is told to show.
class HUDHolder final : public Sprite {
public:
    void arrangeAssets(unsigned linesBet, double betPerLine, double totalBet, double coins, const ClassDomain& domain);

    void setJackpotValue(double jackpot);
    void updateLinesBetBox(unsigned lines);
    void updateBetPerLineBox(double bet);
    void updateBetAmountBox(double total);

    // Shows the balance at once, or counts to it from what is shown.
    void updateCoinsBalanceBox(double coins);
    void increaseCoinsBalanceBox(double coins);
    // Counts from 0.
    void updateWinAmountBox(double win);
    void resetWinAmount();

    // The title takes the place of the destination's name and its stars.
    void showFreeSpinTitle(unsigned count);
    void hideFreeSpinTitle() { setFreeSpinTitleShown(false); }

    void lockButtons() { enableButtons(false); }
    void unlockButtons() { enableButtons(true); }
    // Forgets a tap on spin or max bet that has not become a request yet.
    void cancelSpinRequest() { _spinDelay.stop(); }

    // Stars are counted, not assigned: the first is the first achievement, whichever that was.
    void setStarsAwarded(unsigned count);
    void awardStar();
    void awardStarPrize(double prize);

private:
    void wireButtons();
    void onTap(IGameButton& button, const EventType& sound, Callback action);
    void requestSpin(bool atMaxBet);
    void enableButtons(bool enable);

    void showCoins();
    void showWin();
    void setFreeSpinTitleShown(bool shown);
    void lightStars();

    std::shared_ptr<IHUDHolderView> _art;
    std::shared_ptr<IStarWin> _stars;
    unsigned _starsLit = 0;

    // As shown, which during a count-up is less than the real figure.
    double _currentCoins = 0;
    double _winAmount = 0;
    Tween _coinsCountUp;
    Tween _winCountUp;
    Timer _spinDelay{*this};
};

} // namespace vevizir::slot
