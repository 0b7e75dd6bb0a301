#pragma once

#include "game/kit/PopUpCommands.h"

namespace vevizir::popup {

// Closes any pop-up of the shell. It opens the destination that the pop-up chose before, and the invitations after.
// Whatever follows a pop-up is mapped to the same event behind this command, and so finds the pop-up gone.
class HidePopUpCommand final : public PopUpCommand {
    void execute(const Event& event) override;
};

// Removes a sale or the offer bar and nothing else.
class HideCurrencySalePopUpCommand final : public PopUpCommand {
    void execute(const Event& event) override { hide(event); }
};

using HideInAppOfferPopUpCommand = HideCurrencySalePopUpCommand;

} // namespace vevizir::popup
