#pragma once

#include "game/outcome/chain/ChainStep.h"
#include "game/outcome/popup/Announcements.h"
#include "game/outcome/popup/BigWinPopUp.h"
#include "game/outcome/popup/MegaWinPopUp.h"

// The commands that show the chain's pop-ups, and the one that takes them all down.
namespace vevizir::outcome {

using ShowBigWinPopUpCommand = ShowPopUp<BigWinPopUp>;
using ShowMegaWinPopUpCommand = ShowPopUp<MegaWinPopUp>;
using ShowBonusGamePopUpCommand = ShowPopUp<BonusGamePopUp>;
using ShowFreeSpinsPopUpCommand = ShowPopUp<FreeSpinsPopUp>;

class ShowFiveInARowPopUpCommand final : public ChainStep {
    void execute(const Event&) override;
};

// A jackpot is five in a row.
using ShowJackpotPopUpCommand = ShowFiveInARowPopUpCommand;

class ShowBoosterWinPopUpCommand final : public PopUpCommand {
    void execute(const Event&) override;
};

// Also credits the level-up bonus.
class ShowNewLevelPopUpCommand final : public ChainStep {
    void execute(const Event&) override;
};

class ShowUnlockedDestinationPopUpCommand final : public ChainStep {
    void execute(const Event&) override;
};

class ShowFreeSpinResultsPopUpCommand final : public ChainStep {
    void execute(const Event&) override;
};

// Removes a pop-up, and goes on with the chain after those whose hide event runs no second command.
class HidePopUpCommand final : public ChainStep {
    void execute(const Event& event) override;

    // Leaves for the unlocked destination; the rest of this spin's chain never runs.
    void travelTo(const std::shared_ptr<DestinationVO>& chosen) const;
};

} // namespace vevizir::outcome
