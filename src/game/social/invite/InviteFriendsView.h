#pragma once

#include "engine/framework/Mediator.h"
#include "game/kit/Buttons.h"
#include "game/social/grid/FriendPicker.h"

namespace vevizir::inline model {
class FriendModel;
}

namespace vevizir::social {

class InviteFriendsDisplay final : public Clip {
public:
    InviteFriendsDisplay() : Clip("InviteFriendsDisplay") {}

    TextField& searchTxt = field("searchTxt");
    TextField& friendsAlreadyInvitedTxt = field("friendsAlreadyInvitedTxt");
    VTButton& sendButton = bind<HoverButton>("sendButton");
    VTButton& closeButton = bind<SmallCloseButton>("closeButton");
};

// Offers the friends who neither play nor have been invited.
class InviteFriendsView final : public FriendPickerView {
public:
    InviteFriendsView();

    void setFriends(std::shared_ptr<FriendList> friends);
    // Counts the selected friends as invited, and shows the rest.
    void refreshFriendsList();

    std::vector<std::string> invitedFriends;

private:
    void send() override;
    void noteIfNobodyLeft();

    const std::shared_ptr<InviteFriendsDisplay> inviteFriendsDisplay = std::make_shared<InviteFriendsDisplay>();
};

// Fetches who has been invited and then, if need be, the friends.
class InviteFriendsMediator final : public Mediator<InviteFriendsView> {
    Inject<FriendModel> friends{*this};

    void onRegister() override;
};

} // namespace vevizir::social
