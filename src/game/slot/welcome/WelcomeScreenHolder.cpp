/*
 * Shows the welcome screen, counts the token bonus up and raises START_PLAYING once. A tap and the
 * end of the count-up both lead to startPlaying(), and two flags keep the announcement and the
 * start from being repeated.
 */
#include "game/slot/welcome/WelcomeScreenHolder.h"

#include "engine/core/Text.h"
#include "engine/tween/Tween.h"
#include "game/event/Events.h"
#include "game/service/tracking/TrackingService.h"

#include <cmath>

namespace vevizir::slot {
namespace {

constexpr Millis COUNT_UP_DELAY = 3.5s;
constexpr Millis COUNT_UP_TIME = 1.5s;
constexpr Millis CLOSE_DELAY = 2s; // after the count-up

} // namespace

void WelcomeScreenHolder::instantiateWelcomeScreen(unsigned bonusTokens, double bonusCoins, const ClassDomain& domain) {
    _screen = add<WelcomeScreen>(domain);
    _screen->handCursor = true;
    _screen->playButton.setEnable(true);
    _screen->playButton.visible = false;
    _screen->sendSouvenirsButton.setEnable(true);
    _screen->setBonusTokens("0");
    // The coins are shown at once, without a count-up. fmax() turns a negative amount, and also
    // NaN, into 0.
    _screen->setBonusCoins(numberToText(std::fmax(bonusCoins, 0)));
    listen(*_screen, PointerEvent::CLICK, [this](const Event& e) { onClick(e[PointerEvent::target]); });

    // The count starts at 3.5 s and ends at 5 s, and play starts by itself at 7 s. Fractions are
    // cut off on the way: halfway to 25 tokens the value is 12.5 and the text "12".
    tween(*this, COUNT_UP_TIME)
        .value(_currentTokenBonus, bonusTokens)
        .ease(Ease::linear)
        .delay(COUNT_UP_DELAY)
        .onStart([this] {
            raise(SoundEvent::DAILY_BONUS);
            announceTokens();
        })
        .onUpdate([this] { _screen->setBonusTokens(numberToText(std::trunc(_currentTokenBonus))); })
        .onComplete([this] { after(CLOSE_DELAY, [this] { startPlaying(); }); });
}

void WelcomeScreenHolder::onClick(const DisplayObject* target) {
    if (_playStarted) return;
    // The souvenirs button opens its pop-up without starting play, so the count-up runs on behind
    // it. Taps on targets not named here do nothing.
    if (target == &_screen->sendSouvenirsButton) {
        raise(SoundEvent::BUTTON_CLICKED);
        raise(ClientEvent::SHOW_COLLECTIONS_POPUP, {key::shoppingType = ShoppingType::COLLECTION});
        raise(ClientEvent::CLIENT_TRACK_EVENT, {key::action = TrackingService::ACTION_OPEN_GIFTSHOP_FROM_WELCOME});
    } else if (target == _screen.get() || target == &_screen->playButton) {
        raise(SoundEvent::BUTTON_CLICKED);
        startPlaying();
    }
}

void WelcomeScreenHolder::announceTokens() {
    if (std::exchange(_tokensAnnounced, true)) return;
    // The 0 is a placeholder that the mediator replaces with the user's tokens.
    raise(ClientEvent::USER_TOKENS_AMOUNT_INCREASED, {key::tokensAmount = 0});
}

void WelcomeScreenHolder::startPlaying() {
    // Whichever comes first, tap or timer, wins; the later call returns here.
    if (std::exchange(_playStarted, true)) return;
    // A tap before 3.5 s comes ahead of the count-up, so the tokens are announced here, before
    // play starts.
    announceTokens();
    raise(SlotEvent::START_PLAYING);
}

} // namespace vevizir::slot
