#pragma once

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"
#include "game/outcome/popup/WinPopUp.h"

namespace vevizir::outcome {

class BoosterWin final : public Clip {
public:
    BoosterWin() : Clip("BoosterWin") {}

    TextField& winNoBoosterTxt = field("winNoBoosterTxt");
    TextField& boosterWinTxt = field("boosterWinTxt");
    Clip& boosterItems = part("boosterItems"); // a frame for each type of win booster
};

// Shows what a booster made of a win. It lies over the slot or a win pop-up, and holds up neither them nor a tap.
class BoosterWinPopUp final : public PopUpContent {
public:
    BoosterWinPopUp() { takesInput = childrenTakeInput = false; }

    // The coins won include the booster's factor.
    void showCoinsAnimation(double coinsWon, std::string_view boosterType);

private:
    void onCreationComplete() override { _clip = add<BoosterWin>(); }

    std::shared_ptr<BoosterWin> _clip;
};

class BoosterWinPopUpMediator final : public WinPopUpMediator<BoosterWinPopUp> {
    void onRegister() override;
};

} // namespace vevizir::outcome
