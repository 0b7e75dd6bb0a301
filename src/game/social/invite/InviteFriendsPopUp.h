#pragma once

#include "game/kit/PopUpCommands.h"
#include "game/social/invite/InviteFriendsView.h"

namespace vevizir::inline model {
class GameModel;
}

namespace vevizir::social {

// Lets the player invite friends to the game.
class InviteFriendsPopUp final : public FriendPickerPopUp {
public:
    void showLoader();
};

// Fills the panel, and closes it once the server has recorded the invitation.
class InviteFriendsPopUpMediator final : public Mediator<InviteFriendsPopUp> {
    void onRegister() override;
};

// A guest has no friends to invite, and is shown nothing.
class ShowInviteFriendsPopUpCommand final : public PopUpCommand {
    Inject<GameModel> game{*this};

    void execute(const Event&) override;
};

} // namespace vevizir::social
