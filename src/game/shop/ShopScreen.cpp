/*
 * Fades a shop panel in when it reaches the stage, and lets a screen ask by event to be closed
 * instead of removing itself.
 */
#include "game/shop/ShopScreen.h"

#include "engine/display/DisplayEvents.h"
#include "engine/tween/Tween.h"
#include "game/event/Events.h"

namespace vevizir::shop {
namespace {

constexpr Millis FADE_IN_TIME = 1s;

} // namespace

void ShopPanel::onAddedToStage() {
    alpha = 0;
    tween(*this, FADE_IN_TIME).alpha(1);
}

ShopScreen::ShopScreen(std::string_view className, const EventType& hideType) : Clip(className), _hideType(hideType) {
    notifier.visible = false;
    listen(closeButton, PointerEvent::CLICK, [this] {
        raise(SoundEvent::BUTTON_CLICKED);
        close();
    });
}

// The owner is held weakly, so the event carries null once the panel is gone.
void ShopScreen::close() {
    raise(_hideType, {key::panelOwner = panelOwner()});
}

} // namespace vevizir::shop
