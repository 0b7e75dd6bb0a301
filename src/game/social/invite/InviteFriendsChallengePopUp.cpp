/*
 * Shows a pop-up that offers to invite friends, and reports how it was closed. Both buttons end in
 * `close`, which raises a hide event that says what to show next and then a tracking event. The
 * mediator passes the first to the context bus and the second to the module bus.
 */
#include "game/social/invite/InviteFriendsChallengePopUp.h"

#include "engine/tween/Tween.h"
#include "game/event/ClientEvent.h"
#include "game/event/Keys.h"
#include "game/service/tracking/TrackingService.h"

namespace vevizir::social {

namespace {

constexpr Millis ENTRANCE_DELAY = 500ms;
constexpr Millis ENTRANCE_TIME = 750ms;
constexpr double ENTRANCE_SCALE = 0.75;
constexpr double ENTRANCE_RISE = 32;

} // namespace

void InviteFriendsChallengePopUpView::onCreationComplete() {
    dimStage();
    const auto clip = add<InviteFriendsPopUpDisplay>();
    onClosingTap(clip->inviteFriendsButton,
                 [this] { close(true, TrackingService::ACTION_CLICK_INVITE_FRIENDS_FROM_POP_UP); });
    onClosingTap(clip->closeButton, [this] { close(false, TrackingService::ACTION_CLOSE_INVITE_FRIENDS_POP_UP); });

    alpha = 0;
    setScale(ENTRANCE_SCALE);
    // The end position is worked out from the y held now, so the pop-up must already be in place;
    // it settles 32 above that.
    tween(*this, ENTRANCE_TIME).alpha(1).scale(1).y(y - ENTRANCE_RISE).delay(ENTRANCE_DELAY).ease(Ease::bounceOut);
}

void InviteFriendsChallengePopUpView::close(bool invite, const char* trackedAction) {
    raise(hideEvent(ClientEvent::HIDE_INVITE_FRIENDS_CHALLENGE_POPUP,
                    {key::showOutOfTokensPopUp = !invite, key::showInviteFriendsPopUp = invite}));
    raise(ClientEvent::CLIENT_TRACK_EVENT, {key::action = trackedAction});
}

void InviteFriendsChallengePopUpMediator::onRegister() {
    relay(view, contextBus, {ClientEvent::HIDE_INVITE_FRIENDS_CHALLENGE_POPUP});
    relay(view, moduleBus, {ClientEvent::CLIENT_TRACK_EVENT});
    relayButtonSounds();
}

} // namespace vevizir::social
