/*
 * Greets the player with a coin count and closes by itself. The mediator gives the view the user's
 * coins and starts the closing timer, while the view waits a moment before it counts.
 */
#include "game/popup/startup/WelcomePopUp.h"

#include "engine/display/TextField.h"
#include "engine/tween/Tween.h"
#include "engine/ui/NumberFormat.h"
#include "game/event/ClientEvent.h"
#include "game/model/user/UserModel.h"

#include <cmath>

namespace vevizir::popup {

namespace {

constexpr Millis COUNT_DELAY = 1.5s;
constexpr Millis COUNT_TIME = 1.5s;
// The delay and the count take 3 seconds together, which leaves about 2 to read the total.
constexpr Millis TIME_SHOWN = 5s;

} // namespace

void WelcomePopUpDisplay::setCoinBonus(double coins) {
    tween(*this, COUNT_TIME).value(currentCoins, coins).ease(Ease::linear).onUpdate([this] {
        // Fractions are cut off, so 12.7 shows as 12.
        coinBonusTxt.setText(formatNumber(std::trunc(currentCoins)));
    });
}

void WelcomePopUpView::onCreationComplete() {
    dimStage();
    addChild(welcomePopUpDisplay);
    after(COUNT_DELAY, [this] {
        raise(SoundEvent::COINS_FALLING);
        welcomePopUpDisplay->setCoinBonus(_coins);
    });
}

void WelcomePopUpMediator::onRegister() {
    relay(view, moduleBus, {SoundEvent::COINS_FALLING});
    // Has to be set before the count delay ends, when the view reads it.
    view->setBonuses(user->coins);
    moduleBus.send(SoundEvent::WELCOME);
    after(TIME_SHOWN, [this] {
        contextBus.send(view->hideEvent(ClientEvent::HIDE_WELCOME_POP_UP));
        moduleBus.send(ClientEvent::SHOW_LOBBY_TUTORIAL);
    });
}

} // namespace vevizir::popup
