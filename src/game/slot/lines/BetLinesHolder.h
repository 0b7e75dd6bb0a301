#pragma once

#include "engine/core/Timer.h"
#include "engine/tween/Tween.h"
#include "game/model/slot/SpinResultVO.h"
#include "game/slot/lines/BetLinesHolderView.h"

namespace vevizir::slot {

// The pay lines: which are bet, the buttons that choose them, and the endless cycle through those that have won.
// The outcome of a winning spin goes on when this raises PAYLINE_ANIMATIONS_COMPLETED, at most once a spin.
class BetLinesHolder final : public Sprite {
public:
    void arrangeAssets(unsigned lineCount, const ClassDomain& domain);

    // Marks the buttons of the first `count` lines and, unless `hideLines`, shows those lines for a moment.
    void updateSelectedBetLines(unsigned count, bool hideLines = false);
    void hideBetLines();

    // Clears the reels of lines, locks the buttons and forgets the spin before.
    void startSpin();
    // Also stops the cycle.
    void lockBetLineButtons();
    void unlockBetLineButtons() { enableButtons(true); }

    void showWinAnimations(const SpinResultVO& result);
    void stopWinAnimations();
    // Stops the cycle for something that the player did. A first pass that is cut short counts as completed, unless a
    // new spin starts in this turn.
    void interruptWinAnimations();

private:
    void enableButtons(bool enable);
    void onButtonClick(const IBetLineButton& button);
    void onButtonHover(const IBetLineButton& button, bool over);

    void playPass(Millis pause);
    void requestWildAnimations(const LineWonVO& won);
    void completeFirstPass();

    IBetLinesHolderView& art() const { return require(_betLinesHolderView, "the pay-line art"); }
    IBetLine& line(unsigned number) const { return art().lines.at(number - 1); }

    std::shared_ptr<IBetLinesHolderView> _betLinesHolderView;
    Timer _betlinesDisplayTimer{*this};

    std::vector<LineWonVO> _linesWon; // empty while no cycle runs
    Sequence _winAnimationTimeline{*this};
    Timer _cutShortTimer{*this};
    bool _paylineAnimationsCompleted = false;
};

} // namespace vevizir::slot
