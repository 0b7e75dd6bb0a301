/*
 * Ties a sharing clip with a running count to a view that controls when its buttons appear, and to
 * a mediator that starts the count and completes the post.
 */
#pragma once

#include "game/outcome/popup/CoinsCount.h"
#include "game/outcome/popup/SharingPopUp.h"

namespace vevizir::outcome {

class MegaWin final : public SharingClip {
public:
    MegaWin() : SharingClip("MegaWin") {}

    CoinsCount coinsWon{field("coinsWonTxt")};
};

// Counts up a mega win, and only then offers its buttons.
class MegaWinPopUp final : public SharingPopUp {
public:
    MegaWinPopUp() : SharingPopUp(SlotEvent::HIDE_MEGA_WIN_POP_UP, "mega_win") {}

    void showCoinsAnimation(double coinsWon);

private:
    void onCreationComplete() override;

    // Set by onCreationComplete() and null before; it does not own the clip, which was added as a
    // child.
    MegaWin* _clip = nullptr;
};

class MegaWinPopUpMediator final : public SharingPopUpMediator<MegaWinPopUp> {
    void onShown() override;
    Event complete(const Event& share) const override;
};

} // namespace vevizir::outcome
