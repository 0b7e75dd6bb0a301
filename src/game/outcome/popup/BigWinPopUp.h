/*
 * Sets out a big win's view, whose clip carries the running count, and derives view and mediator
 * from the plain win pop-up, so there are no share or close controls to wire.
 */
#pragma once

#include "engine/display/Clip.h"
#include "game/outcome/popup/CoinsCount.h"
#include "game/outcome/popup/WinPopUp.h"

namespace vevizir::outcome {

class BigWin final : public Clip {
public:
    BigWin() : Clip("BigWin") {}

    CoinsCount coinsWon{field("coinsWonTxt")};
};

// Counts up a big win, and goes by itself.
class BigWinPopUp final : public WinPopUp {
public:
    void showCoinsAnimation(double coinsWon);

private:
    void onCreationComplete() override { _clip = add<BigWin>(); }

    // Null until onCreationComplete() has run.
    std::shared_ptr<BigWin> _clip;
};

class BigWinPopUpMediator final : public WinPopUpMediator<BigWinPopUp> {
    void onRegister() override;
};

} // namespace vevizir::outcome
