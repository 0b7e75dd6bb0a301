#pragma once

#include "game/kit/Buttons.h"
#include "game/kit/PopUpView.h"

namespace vevizir::social {

class InviteFriendsPopUpDisplay final : public Clip {
public:
    InviteFriendsPopUpDisplay() : Clip("InviteFriendsPopUpDisplay") {}

    VTButton& closeButton = bind<SmallCloseButton>("closeButton");
    VTButton& inviteFriendsButton = bind<HoverButton>("inviteFriendsButton");
};

// Dares the player to bring friends along, and leads on to the invitations.
class InviteFriendsChallengePopUpView final : public PopUpView {
    void onCreationComplete() override;
    void close(bool invite, const char* trackedAction);
};

class InviteFriendsChallengePopUpMediator final : public PopUpMediator<InviteFriendsChallengePopUpView> {
    void onRegister() override;
};

} // namespace vevizir::social
