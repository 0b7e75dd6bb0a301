/*
 * Shows one of two rankings at a time and leads on to the invitation or gift pop-up. Both lists
 * are filled independently of the tab on show, and showTab merely switches which is visible. The
 * number of friends stored by setFriendsLeaderboard decides whether the challenge box appears with
 * the friends tab. Whatever closes the view does so by raising HIDE_LEADERBOARD_POPUP, whose flags
 * tell what may follow.
 */
#include "game/social/leaderboard/LeaderboardView.h"

#include "game/event/ClientEvent.h"

namespace vevizir::social {

namespace {

constexpr Millis RELOAD_INTERVAL = 5min;
constexpr int RELOAD_COUNT = 24;

// A ranking of friends that is no longer than this leaves room for the challenge.
constexpr std::size_t FEW_FRIENDS = 2;
constexpr Point CHALLENGE_BOX{155, 100};
constexpr double CHALLENGE_BOX_Y_BELOW_TWO_ROWS = 130;

} // namespace

LeaderboardView::LeaderboardView() {
    friendsLeaderboardDisplay->isFriendsLeaderboard = true;
    challengeFriendsBox->moveTo(CHALLENGE_BOX.x, CHALLENGE_BOX.y);
    const Point middle = VerticalPlayerListDisplay::PAGE.centre();
    _spinLoader->moveTo(middle.x, middle.y);
    hideLoader();
    showTab(Tab::top100);
}

void LeaderboardView::setTop100(const PlayerList& players, int playerId) {
    top100Display->setLeaderboard(players, playerId, true);
    hideLoader();
}

void LeaderboardView::setFriendsLeaderboard(const PlayerList& players, int playerId) {
    _friendCount = players.size();
    // Two friends leave the bar out and make room for the challenge box. Three force the bar,
    // though its knob stays hidden until there are more than six players.
    friendsLeaderboardDisplay->setLeaderboard(players, playerId, _friendCount > FEW_FRIENDS);
}

void LeaderboardView::hideTabs() {
    leaderboardDisplay->top100Button.visible = false;
    leaderboardDisplay->friendsLeaderboardButton.visible = false;
}

void LeaderboardView::onCreationComplete() {
    VTButton& closeButton = leaderboardDisplay->closeButton;
    closeButton.setEnable(true);
    listen(closeButton, PointerEvent::CLICK, [this] { raise(hideEvent(ClientEvent::HIDE_LEADERBOARD_POPUP)); });

    setUpTab(leaderboardDisplay->top100Button, Tab::top100);
    setUpTab(leaderboardDisplay->friendsLeaderboardButton, Tab::friends);
    onTap(challengeFriendsBox->inviteFriendsButton, [this] { closeFor(Sequel::invitation); });

    forward(*friendsLeaderboardDisplay, {SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED});
    listen(*friendsLeaderboardDisplay, ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP,
           [this](const Event& e) { sendGift(e); });

    _reloadTimer.repeat(
        RELOAD_INTERVAL, [this] { raise(ClientEvent::REQUEST_LEADERBOARD_DATA); }, RELOAD_COUNT);
}

void LeaderboardView::setUpTab(VTButton& button, Tab tab) {
    soundOver(button);
    listen(button, PointerEvent::CLICK, [this, &button, tab] {
        // The button of the tab on show is disabled, so a click on it ends here without a sound.
        if (!button.enable()) return;
        raise(SoundEvent::BUTTON_CLICKED);
        showTab(tab);
    });
}

void LeaderboardView::showTab(Tab tab) {
    const bool friends = tab == Tab::friends;
    top100Display->visible = !friends;
    friendsLeaderboardDisplay->visible = friends;
    leaderboardDisplay->top100Button.setEnable(friends);
    leaderboardDisplay->friendsLeaderboardButton.setEnable(!friends);

    challengeFriendsBox->visible = friends && _friendCount <= FEW_FRIENDS;
    // Two rows end at 5 + 55 + 3 + 55 = 118, beyond the box's usual y of 100, so it moves down to
    // 130. A single row ends at 60 and leaves it where it is.
    if (friends && _friendCount == FEW_FRIENDS) challengeFriendsBox->y = CHALLENGE_BOX_Y_BELOW_TWO_ROWS;
}

// The gift pop-up opens before this one goes.
void LeaderboardView::sendGift(const Event& request) {
    // The row's event already carries the friend's id and the shopping type; the keys the gift
    // pop-up needs besides are added here.
    raise(request.with(
        {key::panelOwner = panelOwner(), key::showOutOfTokensPopUp = false, key::showInviteFriendsPopUp = true}));
    closeFor(Sequel::gift);
}

void LeaderboardView::closeFor(Sequel sequel) {
    // For a gift the invitation flag is false, because the gift request raised before carries its
    // own.
    raise(hideEvent(ClientEvent::HIDE_LEADERBOARD_POPUP,
                    {key::showOutOfTokensPopUp = false, key::showInviteFriendsPopUp = (sequel == Sequel::invitation)}));
}

} // namespace vevizir::social
