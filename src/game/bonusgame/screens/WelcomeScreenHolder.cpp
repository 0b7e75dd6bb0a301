/*
 * Shows the welcome screen after a short delay and passes its button's events on to the module and
 * context buses.
 */
#include "game/bonusgame/screens/WelcomeScreenHolder.h"

#include "game/bonusgame/PackageClasses.h"
#include "game/event/Events.h"

namespace vevizir::bonusgame {
namespace {

constexpr Millis INTRO_DELAY = 1s;

} // namespace

void WelcomeScreenHolder::instantiateWelcomeScreen(const ClassDomain& domain) {
    // A repeat call reuses the art instead of stacking a second copy.
    if (!_art) _art = add<IBonusGameWelcomeScreen>(domain.clip(WELCOME_SCREEN_CLASS));
    visible = false;
    playIntroAnimation(INTRO_DELAY);
    leaveOn(_art->playButton, BonusGameEvent::START_GAME);
}

void WelcomeScreenMediator::onRegister() {
    relay(view, moduleBus, {SoundEvent::BUTTON_OVER, SoundEvent::BUTTON_CLICKED});
    relay(view, contextBus, {BonusGameEvent::START_GAME});
    // Takes the screen down even if play was never pressed.
    contextBus.on(ContextEvent::SHUTDOWN, [this] { view->removeFromParent(); });
}

} // namespace vevizir::bonusgame
