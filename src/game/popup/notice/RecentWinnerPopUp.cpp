/*
 * Builds a fixed-size panel whose close button raises a hide event, which the mediator passes on
 * to the module bus.
 */
#include "game/popup/notice/RecentWinnerPopUp.h"

#include "engine/tween/Tween.h"
#include "game/event/ClientEvent.h"
#include "game/kit/Buttons.h"

namespace vevizir::popup {

namespace {

constexpr double PANEL_WIDTH = 600;
constexpr double PANEL_HEIGHT = 450;
constexpr double VERTICAL_CENTRE = -10; // from that of the stage

} // namespace

RecentWinnerPopUp::RecentWinnerPopUp() {
    setSize(PANEL_WIDTH, PANEL_HEIGHT);
    PopUpLayer::centerPopUp(*this);
    // Comes after the centring, because it shifts the centred position by 10 px.
    y += VERTICAL_CENTRE;

    dimStage();
    const auto frame = add<Clip>("RecentWinnerPopUpDisplay");
    closeOn(frame->bind<SmallCloseButton>("closeBtn"), ClientEvent::HIDE_RECENT_WINNER_POPUP);
}

void RecentWinnerPopUp::onAddedToStage() {
    // The tween names the hidden end, alpha 0, and is reversed to fade in from there.
    tween(*this, 1s).alpha(0).reversed();
}

void RecentWinnerPopUpMediator::onRegister() {
    relay(view, moduleBus, {ClientEvent::HIDE_RECENT_WINNER_POPUP});
    relayButtonSounds();
}

} // namespace vevizir::popup
