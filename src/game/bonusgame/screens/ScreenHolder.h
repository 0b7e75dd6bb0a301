#pragma once

#include "game/kit/VTButton.h"

namespace vevizir::bonusgame {

// Holds a screen that fades in over the levels and is left by its one button.
class ScreenHolder : public Sprite {
protected:
    void playIntroAnimation(Millis delay);
    // Fades out, letting taps through meanwhile, and leaves its parent.
    void playOutroAnimation();
    // The button sounds, and its one press plays the outro and raises `pressed`.
    void leaveOn(IGameButton& button, const EventType& pressed);
};

} // namespace vevizir::bonusgame
