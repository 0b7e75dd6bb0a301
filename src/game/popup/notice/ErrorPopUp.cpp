/*
 * Shows one error view in three forms, chosen by its popUpType. A command makes or receives the
 * view, sets the type where it is not the default, and shows it; the view then picks its
 * illustration and the mediator its texts. The type must therefore be settled before show().
 */
#include "game/popup/notice/ErrorPopUp.h"

#include "engine/display/TextField.h"
#include "game/event/Events.h"
#include "game/kit/FilterApplicator.h"
#include "game/model/text/TextModel.h"
#include "game/service/tracking/TrackingService.h"

namespace vevizir::popup {

void ErrorPopUpView::setText(std::string_view title, std::string_view message, bool showContact) {
    FilteredText(errorPopUpDisplay->titleTxt).setHtmlText(title);
    FilteredText(errorPopUpDisplay->messageTxt).setHtmlText(message);
    // The contact line is either filtered or hidden, and nothing here shows it again, so the
    // choice holds for the life of the view.
    if (showContact) FilterApplicator::applyTextFilter(errorPopUpDisplay->contactUsTxt);
    else errorPopUpDisplay->contactUsTxt.visible = false;
}

void ErrorPopUpView::onCreationComplete() {
    dimStage();
    addChild(errorPopUpDisplay);
    errorPopUpDisplay->stopAt(popUpType);
}

void ErrorPopUpMediator::onRegister() {
    if (view->popUpType == ErrorPopUpView::POP_UP_TYPE_WIFI_ERROR) {
        view->setText(TextModel::ErrorPopUpWiFiErrorTitle, TextModel::ErrorPopUpWiFiErrorMessage);
    } else if (view->popUpType == ErrorPopUpView::POP_UP_TYPE_SESSION_EXPIRED) {
        view->setText(TextModel::ErrorPopUpSessionExpiredTitle, TextModel::ErrorPopUpSessionExpiredMessage, false);
    } else {
        // Any type other than the two above gets the general texts, including the default one.
        view->setText(TextModel::ErrorPopUpErrorTitle, TextModel::ErrorPopUpErrorMessage);
    }
}

void HandleErrorCommand::execute(const Event&) {
    moduleBus.send(ClientEvent::CLIENT_TRACK_EVENT, {key::action = TrackingService::ACTION_GAME_ERROR});
    show(std::make_shared<ErrorPopUpView>());
}

void HandleWiFiErrorCommand::execute(const Event& event) {
    // The cast gives null when the event holds some other kind of view, so the result goes through
    // require() before it is used. The view is shared with the sender, not a copy, which lets the
    // sender close it later.
    const auto view = std::dynamic_pointer_cast<ErrorPopUpView>(event[key::errorPopUpView]);
    require(view, "the no-internet pop-up").popUpType = ErrorPopUpView::POP_UP_TYPE_WIFI_ERROR;
    show(view);
}

void ShowSessionExpiredPopUpCommand::execute(const Event&) {
    const auto view = std::make_shared<ErrorPopUpView>();
    view->popUpType = ErrorPopUpView::POP_UP_TYPE_SESSION_EXPIRED;
    show(view);
}

} // namespace vevizir::popup
