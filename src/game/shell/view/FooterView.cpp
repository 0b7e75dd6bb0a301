/*
 * Holds the friends strip and the booster bar at the foot of the screen and turns taps on its
 * buttons into events. Strip and bar are made elsewhere and handed in, and each is taken in only
 * while its holder is empty. The constructor and destroy both end in init, which builds the
 * leaderboard side anew, so the view can be filled again after it was emptied.
 */
#include "game/shell/view/FooterView.h"

#include "engine/display/Stage.h"
#include "engine/tween/Tween.h"
#include "game/event/ClientEvent.h"
#include "game/event/ShoppingEvent.h"
#include "game/event/SoundEvent.h"
#include "game/shell/Layout.h"

namespace vevizir::shell {

namespace {

constexpr int WIDE_SCREEN = 1024; // device pixels
constexpr double NARROW_SCREEN_STRIP_X = -245;

// A screen 960 pixels wide gets -245, one of exactly 1024 gets 0.
double stripTargetX() {
    return Stage::current().fullScreenWidth < WIDE_SCREEN ? NARROW_SCREEN_STRIP_X : 0;
}

} // namespace

FooterView::FooterView() {
    gameshopHolder->moveTo(layout::GAMESHOP_HOLDER.x, layout::GAMESHOP_HOLDER.y);
    init();
}

void FooterView::init() {
    friendsLeaderboardHolder = leaderboardHolder->add<Sprite>();
    friendsLeaderboardHolder->moveTo(layout::FRIENDS_STRIP_OFF_STAGE.x, layout::FRIENDS_STRIP_OFF_STAGE.y);
    friendsLeaderboardHolder->setScale(layout::FRIENDS_STRIP_SCALE);

    leaderboardButton = leaderboardHolder->add<LeaderboardButton>("LeaderboardButton");
    leaderboardButton->moveTo(layout::LEADERBOARD_BUTTON.x, layout::LEADERBOARD_BUTTON.y);
    leaderboardButton->setEnable(true);
    leaderboardButton->visible = false;
    listen(*leaderboardButton, PointerEvent::CLICK, [this] { raise(ClientEvent::SHOW_LEADERBOARD_POPUP); });
}

void FooterView::addFriendsLeaderboardToStage(std::shared_ptr<DisplayObject> strip, bool firstTimer) {
    Sprite& holder = *friendsLeaderboardHolder;
    // The holder's children are the only record of a strip being there, so nothing else may be put
    // into this holder.
    if (holder.numChildren() > 0) return;
    holder.addChild(std::move(strip));

    if (firstTimer) {
        holder.x = stripTargetX();
        return;
    }
    // The holder still stands off stage here. It waits 4 s and flies for 1.5 s, so the strip is in
    // place after 5.5 s. The sound hangs on the start of the tween, to go with the flight and not
    // with this call.
    tween(*this, holder, 1.5s).x(stripTargetX()).delay(4s).ease(Ease::quadInOut).onStart([this] {
        raise(SoundEvent::AIRPLANE_IN);
    });
}

void FooterView::addGameshopToStage(std::shared_ptr<DisplayObject> bar) {
    if (gameshopHolder->numChildren() == 0) gameshopHolder->addChild(std::move(bar));
    else raise(ShoppingEvent::RESET_GAMESHOP_DISPLAY);
}

void FooterView::showFacebookLoginScreen() {
    // A second call keeps the panel that is up, and so adds no second listener.
    if (_loginPanel) return;
    _loginPanel = leaderboardHolder->add<InternalLoginDisplay>();
    _loginPanel->moveTo(layout::LOGIN_PANEL.x, layout::LOGIN_PANEL.y);
    _loginPanel->facebookLoginBtn.setEnable(true);
    listen(_loginPanel->facebookLoginBtn, PointerEvent::CLICK,
           [this] { raise(ClientEvent::RESTART_APPLICATION, {key::facebook_login = true}); });
}

void FooterView::destroy() {
    gameshopHolder->removeAllChildren();
    // This also takes out the strip's holder and the leaderboard button, which is why init must
    // make both again. The two outer holders stay, and with them the place set in the constructor.
    leaderboardHolder->removeAllChildren();
    // Without this the next context could not show its login panel, as showFacebookLoginScreen
    // returns early while the pointer is set.
    _loginPanel = nullptr;
    init();
}

} // namespace vevizir::shell
