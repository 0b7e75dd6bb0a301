/*
 * Gives pop-ups their shared button handling, backdrop and entrance. Each tap raises the click
 * sound before its action runs. Closing buttons share one list, and a tap on one unlistens them
 * all before its action, so a second tap finds no handler.
 */
#include "game/kit/PopUpView.h"

#include "engine/display/Bitmap.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/Stage.h"
#include "engine/tween/Tween.h"
#include "game/kit/VTButton.h"

namespace vevizir::inline kit {

namespace {

// Two stages wider than the stage on every side, so that a panel at half size still covers it.
constexpr Rect DIMMED_AREA{-2 * Stage::WIDTH, -2 * Stage::HEIGHT, 5 * Stage::WIDTH, 5 * Stage::HEIGHT};
constexpr Colour DIMMING = Colour::rgb(0x060E20, 0.66);

} // namespace

void PopUpView::onTap(IGameButton& button, Callback action) {
    button.setEnable(true);
    soundOver(button);
    listen(button, PointerEvent::CLICK, [this, action = std::move(action)] {
        raise(SoundEvent::BUTTON_CLICKED);
        action();
    });
}

void PopUpView::onClosingTap(IGameButton& button, Callback action) {
    _closingButtons.push_back(&button);
    onTap(button, [this, action = std::move(action)] {
        for (IGameButton* closing : _closingButtons) unlisten(*closing);
        action();
    });
}

void PopUpView::closeOn(IGameButton& button, const EventType& hideType) {
    onClosingTap(button, [this, hideType] { raise(hideEvent(hideType)); });
}

void PopUpView::soundOver(DisplayObject& button) {
    listen(button, PointerEvent::OVER, [this] { raise(SoundEvent::BUTTON_OVER); });
}

void PopUpView::whenCreated(Callback work) {
    // After the creation the event has already passed, and work that waited for it would not run.
    if (creationComplete()) work();
    else listen(*this, DisplayEvent::CREATION_COMPLETE, std::move(work));
}

void PopUpView::dimStage() {
    auto dimming = std::make_shared<Shape>(DIMMED_AREA, DIMMING);
    // Empty bounds keep the backdrop out of width() and height(), from which bounceIn() finds the
    // centre.
    dimming->fixedBounds = Rect{};
    addChildAt(std::move(dimming), 0);
}

void PopUpView::bounceIn(Millis duration, Point offset) {
    const Point rest{x + offset.x, y + offset.y};
    // Half size takes a quarter off each side, so this shift keeps the centre. A panel 400 wide at
    // x 100 starts at 200 and spans 200 to 400, still centred on 300.
    moveTo(x + width() / 4, y + height() / 4);
    setScale(0.5);
    alpha = 0;
    tween(*this, duration).x(rest.x).y(rest.y).scale(1).alpha(1).ease(Ease::bounceOut);
}

} // namespace vevizir::inline kit
