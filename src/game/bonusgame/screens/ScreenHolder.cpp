/*
 * Fades a screen in, waits for one press of its button, then fades it out and detaches it.
 */
#include "game/bonusgame/screens/ScreenHolder.h"

#include "engine/tween/Tween.h"
#include "game/event/SoundEvent.h"

namespace vevizir::bonusgame {
namespace {

constexpr Millis INTRO_TIME = 0.5s;
constexpr Millis OUTRO_TIME = 1s;

} // namespace

void ScreenHolder::playIntroAnimation(Millis delay) {
    alpha = 0;
    // Visibility waits for the tween's start, so a hidden screen stays hidden through the delay.
    tween(*this, INTRO_TIME).alpha(1).delay(delay).onStart([this] { visible = true; });
}

void ScreenHolder::playOutroAnimation() {
    takesInput = childrenTakeInput = false;
    // An unfinished fade-in would otherwise compete for alpha.
    killTweensOf(*this);
    tween(*this, OUTRO_TIME).alpha(0).onComplete([this] { removeFromParent(); });
}

void ScreenHolder::leaveOn(IGameButton& button, const EventType& pressed) {
    button.setEnable(true);
    listen(button, PointerEvent::OVER, [this] { raise(SoundEvent::BUTTON_OVER); });
    listen(button, PointerEvent::CLICK, [this, &button, pressed] {
        // Unhooked first, so a second click during the fade raises nothing.
        unlisten(button);
        playOutroAnimation();
        raise(SoundEvent::BUTTON_CLICKED);
        raise(pressed);
    });
}

} // namespace vevizir::bonusgame
