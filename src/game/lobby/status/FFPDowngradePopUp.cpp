/*
 * Fills the downgrade warning from a Membership and turns its two buttons into events. On
 * registration the mediator first relays the view's events to contextBus, then hands over the
 * player's data once. Either button ends in close(), which only raises the hide event; the view
 * does not remove itself.
 */
#include "game/lobby/status/FFPDowngradePopUp.h"

#include "engine/core/Text.h"
#include "game/event/ClientEvent.h"
#include "game/event/SoundEvent.h"
#include "game/model/text/TextModel.h"

namespace vevizir::lobby {

void FFPDowngradePopUpView::onCreationComplete() {
    onClosingTap(_display->closeBtn, [this] { close(); });

    // Never enabled, so it has no pressed look.
    soundOver(_display->viewDetailsBtn);
    // The details pop-up is asked for before the hide event goes out.
    listen(_display->viewDetailsBtn, PointerEvent::CLICK, [this] {
        raise(SoundEvent::BUTTON_CLICKED);
        raise(ClientEvent::SHOW_FREQUENT_FLYER_DETAILS_POPUP);
        close();
    });
}

void FFPDowngradePopUpView::setData(const Membership& membership) {
    // Both texts below are set as HTML, so an ampersand in the status must not be read as markup.
    const std::string status = escapeHtml(membership.status);
    _display->expiresInTxt.setHtmlText(TextModel::FFPDowngradePopUpExpiresIn(status));
    _display->milesNeededTxt.setHtmlText(
        TextModel::FFPDowngradePopUpMilesNeeded(membership.milesToKeepStatus(), status));
    _display->dayTimeCounter.setDayAndTime(membership.daysLeft, membership.hoursLeft, membership.minutesLeft);
    membership.printOn(_display->frequentFlyerCard);
    _display->frequentFlyerCard.showUserPic(membership.pictureUrl);
}

void FFPDowngradePopUpView::close() {
    raise(hideEvent(ClientEvent::HIDE_FREQUENT_FLYER_DOWNGRADE_POP_UP));
}

void FFPDowngradePopUpMediator::onRegister() {
    relayButtonSounds();
    relay(view, contextBus,
          {ClientEvent::SHOW_FREQUENT_FLYER_DETAILS_POPUP, ClientEvent::HIDE_FREQUENT_FLYER_DOWNGRADE_POP_UP});
    view->setData(Membership(*user, *game));
}

} // namespace vevizir::lobby
