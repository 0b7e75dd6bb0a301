#pragma once

#include "game/kit/PopUpCommands.h"
#include "game/social/sendgifts/SendFreeGiftsView.h"

namespace vevizir::inline model {
class GameModel;
}

namespace vevizir::social {

// Lets the player send free spins or coins to friends.
class SendFreeGiftsPopUp final : public FriendPickerPopUp {
public:
    SendFreeGiftsPopUp(std::string selectedUserFbId, bool showCurrencySaleAfterClosing)
        : selectedUserFbId(std::move(selectedUserFbId)), showCurrencySaleAfterClosing(showCurrencySaleAfterClosing) {}

    // On the view's backdrop, beneath both steps, from the opening until the friends are listed.
    void showLoader(SendFreeGiftsView& view);

    const std::string selectedUserFbId;      // a friend chosen beforehand, or empty
    const bool showCurrencySaleAfterClosing; // only when it is closed by its button
};

// Fills the panel, and closes it on its button or once the server has recorded a free gift.
class SendFreeGiftsPopUpMediator final : public Mediator<SendFreeGiftsPopUp> {
    Inject<FriendModel> friends{*this};

    void onRegister() override;
    void close();
};

// A guest has no friends to send to, and is shown nothing.
class ShowSendFreeGiftsPopUpCommand final : public PopUpCommand {
    Inject<GameModel> game{*this};

    void execute(const Event& event) override;
};

} // namespace vevizir::social
