/*
 * Connects the drawn bar to the rest of the game in both directions. The view turns clicks and
 * pointer moves into raised events and opened or closed rollovers, and hands values down to the
 * widgets. The mediator feeds the view from the module bus and the models, and relays its events
 * to the two buses. Events of the badge manager take one step more, as the view has to forward
 * them before the mediator can relay them.
 */
#include "game/lobby/bar/ProfileBarView.h"

#include "engine/display/Stage.h"
#include "engine/ui/NumberFormat.h"
#include "game/event/Events.h"
#include "game/model/text/TextModel.h"
#include "game/model/user/UserModel.h"
#include "game/service/tracking/TrackingService.h"

namespace vevizir::lobby {

ProfileBarView::ProfileBarView() {
    // Measured on the bar's own part, not on the whole display, which also holds the rollovers and
    // the badge sign.
    setSize(display.part("barMc").width(), display.part("barMc").height());
    wireButtons();
    wireBalanceRollover(display.coinsInvisibleButton, display.coinsRollover);
    wireBalanceRollover(display.tokensInvisibleButton, display.tokensRollover);
    // The answer of toggle() goes unused here: the level button picks its frames from its own OVER
    // and OUT, unlike the balance buttons.
    listen(display.levelButton, PointerEvent::CLICK, [this] { toggle(display.levelDataRollover); });
    closeWhenLeft(display.levelButton, display.levelDataRollover);
    forward(_newBadgeManager, {ClientEvent::BADGE_VIEWED, SoundEvent::WELCOME});
}

void ProfileBarView::wireButtons() {
    wireBuyButton(display.buyCoinsBtn, ClientEvent::SHOW_BUY_COINS_POPUP,
                  TrackingService::ACTION_OPEN_BUY_COINS_POP_UP);
    wireBuyButton(display.buyTokensBtn, ClientEvent::SHOW_BUY_TOKENS_POPUP,
                  TrackingService::ACTION_OPEN_BUY_TOKENS_POP_UP);

    backToLobbyButton.setEnable(false);
    listen(backToLobbyButton, PointerEvent::CLICK, [this] {
        // Without this test, a click on the button in its disabled state would still ask for the
        // slot to close.
        if (!backToLobbyButton.enable()) return;
        raise(SoundEvent::BUTTON_CLICKED);
        raise(SlotEvent::CLOSE_SLOT);
    });

    // In this order the click is heard when the sound comes on, and not when it goes off.
    listen(soundButton, PointerEvent::CLICK, [this] {
        // The button only shows the state and TOGGLE_MUTE carries no value, so the two have to
        // flip together, once per click.
        soundButton.setEnable(!soundButton.enable());
        raise(SoundEvent::TOGGLE_MUTE);
        raise(SoundEvent::BUTTON_CLICKED);
    });

    // Needs no setEnable() here, as BadgesRollover enables it in its constructor.
    HoverButton& showBadgesButton = display.badgesRollover.showBadgesButton;
    listen(showBadgesButton, PointerEvent::OVER, [this] { raise(SoundEvent::BUTTON_OVER); });
    listen(showBadgesButton, PointerEvent::CLICK, [this] {
        raise(SoundEvent::BUTTON_CLICKED);
        raise(ClientEvent::SHOW_BADGES_POPUP);
    });
}

void ProfileBarView::wireBuyButton(HoverButton& button, const EventType& showPopUp, const char* trackingAction) {
    button.setEnable(true);
    // The event type is copied into the handler, which runs long after the caller's reference may
    // be gone. Of trackingAction only the pointer is copied, so its text must outlive the
    // listener.
    listen(button, PointerEvent::CLICK, [this, showPopUp, trackingAction] {
        raise(SoundEvent::BUTTON_CLICKED);
        raise(showPopUp);
        raise(trackingEvent(trackingAction));
    });
}

// The button shows "over" while its rollover is open, so the answer of toggle() picks the frame on
// a click, and closeWhenLeft() sets it back when the pointer moves away.
void ProfileBarView::wireBalanceRollover(Clip& button, Rollover& rollover) {
    button.childrenTakeInput = false;
    listen(button, PointerEvent::CLICK,
           [this, &button, &rollover] { button.stopAt(toggle(rollover) ? "over" : "enable"); });
    closeWhenLeft(button, rollover);
}

// Not on OUT, which a lifted finger also raises: the sign would close with the very tap that opens it.
void ProfileBarView::closeWhenLeft(Clip& button, Rollover& rollover) {
    // Listens on the stage, because the moves that matter here are those outside the button.
    button.listen(Stage::current(), PointerEvent::MOVE, [&button, &rollover] {
        // The rollover is still visible while it shrinks, so moves in that half second get past
        // this test; close() ignores the repeats.
        if (!rollover.visible || button.localBounds().contains(button.pointer())) return;
        button.stopAt("enable");
        rollover.close();
    });
}

bool ProfileBarView::toggle(Rollover& rollover) {
    // Goes by visibility, which lasts through the closing animation, so a click during that time
    // doesn't open the sign again.
    if (rollover.visible) {
        rollover.close();
        return false;
    }
    raise(SoundEvent::BUTTON_OVER);
    rollover.open();
    raise(SoundEvent::DROPDOWN_OVER);
    return true;
}

void ProfileBarView::setXp(double xp, double minXp, double maxXp) {
    display.xpBar.setXp(xp, minXp, maxXp);
    // At 1,200 in a level from 1,000 to 1,500, the rollover shows 300 miles to go. The difference
    // turns negative once xp passes maxXp, and the rollover then shows 0.
    display.levelDataRollover.setMilesToNextLevel(maxXp - xp);
}

void ProfileBarView::setLevel(const LevelVo& level) {
    display.levelButton.setLevel(level.levelIndex);
    display.levelDataRollover.setLevel(level);
}

void ProfileBarView::setBadges(std::size_t owned, std::size_t total) {
    display.badgesRollover.badgesWonTxt.setText(formatNumber(static_cast<double>(owned)));
    display.badgesRollover.totalBadgesTxt.setText(formatNumber(static_cast<double>(total)));
}

void ProfileBarView::showNewBadges(const OwnedBadgeList& owned, const BadgeList& catalogue,
                                   std::string_view countText) {
    _newBadgeManager.showNewBadges(owned, catalogue, countText);
}

void ProfileBarMediator::onRegister() {
    followBalances();
    moduleBus.on(ClientEvent::USER_XP_AMOUNT_UPDATED,
                 [this](const Event& e) { view->setXp(e[key::xpAmount], e[key::minXp], e[key::maxXp]); });
    moduleBus.on(ClientEvent::USER_LEVEL_UPDATED,
                 [this](const Event& e) { view->setLevel(require(e[key::levelData], "the level")); });
    moduleBus.on(ClientEvent::BADGES_OWNED_UPDATED, [this] { showBadgeCounts(); });
    moduleBus.on(ClientEvent::SHOW_NEW_BADGES, [this] { announceBadges(); });

    // A new event of the view has to join one of these two lists to leave it: the badge events go
    // to the context bus, the others to the module bus.
    relay(view, contextBus, {ClientEvent::SHOW_BADGES_POPUP, ClientEvent::BADGE_VIEWED});
    relay(view, moduleBus,
          {ClientEvent::SHOW_BUY_COINS_POPUP, ClientEvent::SHOW_BUY_TOKENS_POPUP, ClientEvent::CLIENT_TRACK_EVENT,
           SlotEvent::CLOSE_SLOT, SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED, SoundEvent::DROPDOWN_OVER,
           SoundEvent::TOGGLE_MUTE, SoundEvent::WELCOME});
}

// The amount of an INCREASED event is the balance to count up to, not the difference.
void ProfileBarMediator::followBalances() {
    moduleBus.on(ClientEvent::USER_COINS_AMOUNT_UPDATED,
                 [this](const Event& e) { view->setCoinsAmount(e[key::coinsAmount]); });
    moduleBus.on(ClientEvent::USER_COINS_AMOUNT_INCREASED,
                 [this](const Event& e) { view->increaseCoinsAmount(e[key::coinsAmount]); });
    moduleBus.on(ClientEvent::USER_TOKENS_AMOUNT_UPDATED,
                 [this](const Event& e) { view->setTokensAmount(e[key::tokensAmount]); });
    moduleBus.on(ClientEvent::USER_TOKENS_AMOUNT_INCREASED,
                 [this](const Event& e) { view->increaseTokensAmount(e[key::tokensAmount]); });
}

// Reads both models afresh and needs no event data, so it serves the update event and
// announceBadges() alike.
void ProfileBarMediator::showBadgeCounts() {
    view->setBadges(user->badges().size(), badgeModel->badges.size());
}

void ProfileBarMediator::announceBadges() {
    // The text is an argument, so it is made from newBadges() before the view raises BADGE_VIEWED
    // for those badges.
    view->showNewBadges(user->badges(), badgeModel->badges, TextModel::NewAwardedBadgesInfo(user->newBadges()));
    showBadgeCounts();
}

} // namespace vevizir::lobby
