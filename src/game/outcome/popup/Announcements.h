#pragma once

#include "engine/display/Clip.h"
#include "engine/display/TextField.h"
#include "game/outcome/popup/WinPopUp.h"

// The two pop-ups that announce what special symbols have won. They take no tap, and go after a fixed time.
namespace vevizir::outcome {

class FreeSpins final : public Clip {
public:
    FreeSpins() : Clip("FreeSpins") {}

    TextField& freeSpinsTxt = field("freeSpinsTxt");
};

class FreeSpinsPopUp final : public WinPopUp {
public:
    void showFreeSpinsAnimation(unsigned count);

private:
    void onCreationComplete() override { _clip = add<FreeSpins>(); }

    std::shared_ptr<FreeSpins> _clip;
};

class FreeSpinsPopUpMediator final : public WinPopUpMediator<FreeSpinsPopUp> {
    void onRegister() override;
};

class BonusGamePopUp final : public WinPopUp {
    void onCreationComplete() override { add<Clip>("BonusGame"); }
};

class BonusGamePopUpMediator final : public WinPopUpMediator<BonusGamePopUp> {
    void onRegister() override;
};

} // namespace vevizir::outcome
