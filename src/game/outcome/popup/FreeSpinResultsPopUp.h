/*
 * Shows a ready-made HTML summary in a sharing pop-up, with the wiring of the buttons left to the
 * base class and the figures for a post added by the mediator.
 */
#pragma once

#include "game/outcome/popup/SharingPopUp.h"

namespace vevizir::outcome {

class FreeSpinResults final : public SharingClip {
public:
    // Here "closeBtn" is the main button, the one that shares if the box is ticked;
    // "smallCloseBtn" only closes.
    FreeSpinResults() : SharingClip("FreeSpinResults", "closeBtn", "smallCloseBtn") {}

    void setFreeSpinResults(std::string_view html) const;
};

// Sums up a finished series of free spins.
class FreeSpinResultsPopUp final : public SharingPopUp {
public:
    explicit FreeSpinResultsPopUp(std::string resultsHtml)
        : SharingPopUp(SlotEvent::HIDE_FREE_SPIN_RESULTS_POP_UP, "free_spin_results"),
          _resultsHtml(std::move(resultsHtml)) {}

private:
    void onCreationComplete() override { place<FreeSpinResults>().setFreeSpinResults(_resultsHtml); }
    // This one is not tracked.
    void onCloseButton() override { raise(hideEvent(hideType)); }

    // Kept from the constructor until the clip exists to show it.
    std::string _resultsHtml;
};

class FreeSpinResultsPopUpMediator final : public SharingPopUpMediator<FreeSpinResultsPopUp> {
    Event complete(const Event& share) const override;
};

} // namespace vevizir::outcome
