/*
 * Lets the player pick friends and passes the choice on as an invitation. The mediator first asks
 * for the ids already invited, stores them in the view, and then hands over the model's friends or
 * has them loaded. The view takes the invited ones out, shows the rest and raises the selected ids
 * on sending. Once the invitation is posted, the selection counts as invited and the grid is drawn
 * again.
 */
#include "game/social/invite/InviteFriendsView.h"

#include "engine/display/DisplayEvents.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/event/Events.h"
#include "game/model/friend/FriendModel.h"
#include "game/model/text/TextModel.h"

namespace vevizir::social {

namespace {

constexpr Point GRID_POSITION{244, 242};
// The notifier lies beneath the panel, so it is shrunk into the free strip above it.
constexpr Point NOTIFIER_POSITION{144, -172};
constexpr double NOTIFIER_SCALE = 0.7;

void closeKeyboard() {
    Stage::current().input.setFocus(nullptr);
}

} // namespace

InviteFriendsView::InviteFriendsView() {
    addChild(_processNotifier);
    _processNotifier->moveTo(NOTIFIER_POSITION.x, NOTIFIER_POSITION.y);
    _processNotifier->setScale(NOTIFIER_SCALE);
    _processNotifier->backgroundMc.visible = false;

    InviteFriendsDisplay& clip = *inviteFriendsDisplay;
    addChild(inviteFriendsDisplay);
    clip.addChild(friendsDisplay);
    friendsDisplay->moveTo(GRID_POSITION.x, GRID_POSITION.y);
    setUpPicker(clip.searchTxt, clip.sendButton);

    listen(clip.searchTxt, InputEvent::KEY_DOWN, [](const Event& e) {
        if (e[InputEvent::keyCode] == KeyCode::enter) closeKeyboard();
    });
    clip.closeButton.setEnable(true);
    listen(clip.closeButton, PointerEvent::CLICK, [this] {
        raise(SoundEvent::BUTTON_CLICKED);
        raise(hideEvent(ClientEvent::HIDE_INVITE_FRIENDS_POPUP));
    });
}

void InviteFriendsView::setFriends(std::shared_ptr<FriendList> friends) {
    _friends = std::move(friends);
    // Works with invitedFriends as it stands now, so the ids have to be stored before the friends
    // are set, as the mediator does.
    withdraw(invitedFriends);
    friendsDisplay->showFriends(require(_friends, "the friend list"), false);
    raise(ClientEvent::FRIENDS_LIST_READY);
    noteIfNobodyLeft();
}

void InviteFriendsView::refreshFriendsList() {
    withdrawSelected(invitedFriends);
    // An invitation can be posted before any list has arrived, and then there is nothing to
    // redraw.
    if (!_friends) return;
    friendsDisplay->showFriends(*_friends, false, true);
    noteIfNobodyLeft();
}

void InviteFriendsView::send() {
    // Raised ahead of the request, so the model's allFriendsInvited flag is set before the
    // invitation goes out.
    if (everyoneSelected()) raise(ClientEvent::ALL_FRIENDS_INVITED);
    raise(SoundEvent::BUTTON_CLICKED);
    raise(SocialEvent::INVITE_FRIENDS, {key::selectedFbUserIds = selectedIds()});
}

void InviteFriendsView::noteIfNobodyLeft() {
    if (friendsDisplay->numFriendsDisplayed() > 0) return;
    inviteFriendsDisplay->friendsAlreadyInvitedTxt.visible = true;
    raise(ClientEvent::ALL_FRIENDS_INVITED);
}

void InviteFriendsMediator::onRegister() {
    contextBus.on(ClientEvent::INVITED_FB_USERS_RECEIVED, [this](const Event& e) {
        view->invitedFriends = e.get(key::invitedFbUserIds);
        // A null list means that the friends were never loaded. The request goes out on the
        // context bus, and the answer comes back as FRIENDS_LOADED on the module bus.
        if (friends->friends()) view->setFriends(friends->friends());
        else contextBus.send(SocialEvent::LOAD_FRIENDS);
    });
    moduleBus.on(SocialEvent::FRIENDS_LOADED, [this](const Event& e) { view->setFriends(e[key::friends]); });
    moduleBus.on(SocialEvent::SOCIAL_WINDOW_CLOSED_BY_USER, [this] { view->hideProcessNotifier("", false); });
    const auto onRecorded = [this] {
        view->refreshFriendsList();
        view->hideProcessNotifier(TextModel::InvitationSentSuccessfully);
    };
    // The pop-up's mediator hides the whole pop-up on this same event, so the refresh and the
    // success message have to run first.
    contextBus.on(ClientEvent::INVITATION_POSTED, onRecorded, BEFORE_CLOSING);

    onView(SocialEvent::INVITE_FRIENDS, [this](const Event& e) {
        view->showProcessNotifier(TextModel::SendingInvitation);
        contextBus.send(e);
    });
    onView(ClientEvent::ALL_FRIENDS_INVITED, [this] { friends->allFriendsInvited = true; });
    relay(view, contextBus, {ClientEvent::FRIENDS_LIST_READY, ClientEvent::HIDE_INVITE_FRIENDS_POPUP});
    relay(view, moduleBus, {SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED});

    // Sent last, so that even an immediate answer finds the handlers and relays above in place.
    contextBus.send(ClientEvent::REQUEST_INVITED_FB_USERS);
}

} // namespace vevizir::social
