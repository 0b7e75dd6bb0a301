/*
 * Lets the player choose a gift and then the friends who get it, or sends at once when a friend
 * was fixed beforehand. The view turns clicks into events; the mediator shows the progress notice,
 * passes the sending event on to the context bus and refreshes the list once the gift is recorded.
 * Friends and gift choice may come in either order: setFriends and chooseGift both depend on
 * listsFriends, and the later of the two fills the grid.
 */
#include "game/social/sendgifts/SendFreeGiftsView.h"

#include "engine/display/DisplayEvents.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/event/Events.h"
#include "game/model/friend/FriendModel.h"
#include "game/model/text/TextModel.h"

namespace vevizir::social {

namespace {

// Enlarged about the middle of the stage, and a little lower.
constexpr double VIEW_SCALE = 1.1;
// A point x lands at 1.1 * x - 48, so 480 stays in place: 528 - 48 = 480.
constexpr Point VIEW_POSITION{-48, -22};

// The boarding pass of both steps lies behind all else, the spin loader included.
constexpr double BACKDROP_DEPTH = -1;
constexpr Point GRID_POSITION{242, 251};
constexpr Point CLOSE_BUTTON_POSITION{700, 101};
// It leaves the close button free, so that a lost answer cannot lock the player in.
constexpr Rect NOTIFIER_AREA{0, 154, Stage::WIDTH, Stage::HEIGHT - 154};

} // namespace

SendFreeGiftsView::SendFreeGiftsView(std::string selectedUserFbId) : _selectedUserFbId(std::move(selectedUserFbId)) {
    setScale(VIEW_SCALE);
    moveTo(VIEW_POSITION.x, VIEW_POSITION.y);
    add<Clip>("SendFreeGiftsBackdrop")->setDepth(BACKDROP_DEPTH);

    addChild(friendsDisplay);
    friendsDisplay->moveTo(GRID_POSITION.x, GRID_POSITION.y);
    addChild(closeButton);
    closeButton->name = "closeButton";
    closeButton->moveTo(CLOSE_BUTTON_POSITION.x, CLOSE_BUTTON_POSITION.y);
    closeButton->setEnable(true);
    addChild(_processNotifier);
    _processNotifier->fixedBounds = NOTIFIER_AREA;

    freeGiftSelector->freeSpinsButton.setEnable(true);
    freeGiftSelector->freeCoinsButton.setEnable(true);
    listen(freeGiftSelector->freeSpinsButton, PointerEvent::CLICK, [this] { chooseGift(GIFT_TYPE_FREE_SPINS); });
    listen(freeGiftSelector->freeCoinsButton, PointerEvent::CLICK, [this] { chooseGift(GIFT_TYPE_FREE_COINS); });

    SendFreeGiftsDisplay& clip = *sendFreeGiftsDisplay;
    // More than a look: listsFriends reads this visibility as the sign that a gift has been
    // chosen.
    clip.visible = false;
    setUpPicker(clip.searchTxt, clip.sendButton);
    listen(clip.friendsPlayingButton, PointerEvent::CLICK, [this] { showTab(true); });
    listen(clip.allFriendsButton, PointerEvent::CLICK, [this] { showTab(false); });
}

void SendFreeGiftsView::setFriends(std::shared_ptr<FriendList> friends) {
    _friends = std::move(friends);
    withdraw(giftedFriends);
    // The friends are kept even when they cannot be shown yet; chooseGift then lists them through
    // showTab.
    if (!listsFriends()) return;

    friendsDisplay->showFriends(*_friends, _friendsPlayingSelected);
    raise(ClientEvent::FRIENDS_LIST_READY);
    noteIfNobodyLeft();
}

void SendFreeGiftsView::refreshFriendsList() {
    // Has to come before showTab, which empties the selection.
    withdrawSelected(giftedFriends);
    showTab(_friendsPlayingSelected);
}

void SendFreeGiftsView::send() {
    raise(SoundEvent::BUTTON_CLICKED);
    sendTo(selectedIds(), _friendsPlayingSelected);
    if (everyoneSelected()) raise(ClientEvent::ALL_FRIENDS_GIFTED);
}

void SendFreeGiftsView::sendTo(std::vector<std::string> ids, bool playingGame) {
    raise(SocialEvent::SEND_FREE_GIFT_TO_FRIENDS,
          {key::selectedFbUserIds = std::move(ids), key::giftType = _selectedGiftType,
           key::isFriendsPlaying = playingGame});
}

void SendFreeGiftsView::chooseGift(std::string_view giftType) {
    _selectedGiftType = giftType;
    if (!_selectedUserFbId.empty()) return sendTo({_selectedUserFbId}, true);

    freeGiftSelector->visible = false;
    sendFreeGiftsDisplay->visible = true;
    sendFreeGiftsDisplay->giftIconMc.stopAt(giftType);
    // Spins open the tab of the friends who play, coins the other one. The display must be visible
    // by now, or showTab would stop before filling the grid.
    showTab(giftType == GIFT_TYPE_FREE_SPINS);
    // Friends that came before the choice were not announced, as setFriends returned early; those
    // still to come are announced there.
    if (listsFriends()) raise(ClientEvent::FRIENDS_LIST_READY);
}

void SendFreeGiftsView::showTab(bool playingGame) {
    _friendsPlayingSelected = playingGame;
    sendFreeGiftsDisplay->friendsPlayingButton.setEnable(!playingGame);
    sendFreeGiftsDisplay->allFriendsButton.setEnable(playingGame);
    select({});
    if (!listsFriends()) return;

    friendsDisplay->showFriends(*_friends, playingGame, true);
    applySearch();
    noteIfNobodyLeft();
}

void SendFreeGiftsView::noteIfNobodyLeft() {
    const bool nobodyLeft = friendsDisplay->numFriendsDisplayed() == 0;
    sendFreeGiftsDisplay->friendsAlreadyGiftedTxt.visible = nobodyLeft;
    if (nobodyLeft) raise(ClientEvent::ALL_FRIENDS_GIFTED);
}

void SendFreeGiftsMediator::onRegister() {
    contextBus.on(ClientEvent::GIFTED_FB_USERS_RECEIVED,
                  [this](const Event& e) { offerFriendsExcept(e.get(key::giftedFbUserIds)); });
    moduleBus.on(SocialEvent::FRIENDS_LOADED, [this](const Event& e) { view->setFriends(e[key::friends]); });
    moduleBus.on(SocialEvent::SOCIAL_WINDOW_CLOSED_BY_USER, [this] { view->hideProcessNotifier("", false); });
    const auto onRecorded = [this] {
        view->refreshFriendsList();
        view->hideProcessNotifier(TextModel::FreeGiftSentSuccessfully);
    };
    contextBus.on(ClientEvent::INVITATION_POSTED, onRecorded);
    // The pop-up's mediator closes on the same event and registers its listener first; the
    // priority lets the list and the notice be updated before that.
    contextBus.on(ClientEvent::FREE_GIFT_POSTED, onRecorded, BEFORE_CLOSING);

    onView(SocialEvent::SEND_FREE_GIFT_TO_FRIENDS, [this](const Event& e) {
        view->showProcessNotifier(TextModel::SendingFreeGift);
        contextBus.send(e);
    });
    onView(ClientEvent::ALL_FRIENDS_GIFTED, [this] { friends->allFriendsGifted = true; });
    relay(view, contextBus, {ClientEvent::FRIENDS_LIST_READY});
    relay(view, moduleBus, {SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED});

    // Comes last, since a request to load the friends is answered by FRIENDS_LOADED, whose
    // listener must be in place.
    offerFriendsExcept(friends->giftedFbUserIds);
}

void SendFreeGiftsMediator::offerFriendsExcept(std::vector<std::string> giftedIds) {
    // Set first, because setFriends withdraws these ids from the choice.
    view->giftedFriends = std::move(giftedIds);
    if (friends->friends()) view->setFriends(friends->friends());
    else contextBus.send(SocialEvent::LOAD_FRIENDS);
}

} // namespace vevizir::social
