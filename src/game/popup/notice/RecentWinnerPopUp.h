#pragma once

#include "game/kit/PopUpCommands.h"
#include "game/kit/PopUpView.h"

namespace vevizir::popup {

// A frame that is reserved for the recent winners. Nothing opens it or places them in it.
class RecentWinnerPopUp final : public PopUpView {
public:
    RecentWinnerPopUp();

private:
    void onAddedToStage() override;
};

class RecentWinnerPopUpMediator final : public PopUpMediator<RecentWinnerPopUp> {
    void onRegister() override;
};

using ShowRecentWinnerPopUpCommand = ShowPopUp<RecentWinnerPopUp>;

} // namespace vevizir::popup
