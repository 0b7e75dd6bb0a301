/*
 * Shows a panel whose text comes in the payload of the event that runs the command; the close
 * button's hide event travels from the view through the mediator to the context bus.
 */
#include "game/popup/startup/GenericMessagePopUp.h"

#include "engine/display/TextField.h"
#include "game/event/Events.h"

namespace vevizir::popup {

namespace {

constexpr double PANEL_WIDTH = 760;
constexpr double PANEL_HEIGHT = 1071;
constexpr Point RESTING_OFFSET{0, -32};

} // namespace

GenericMessagePopUpView::GenericMessagePopUpView() {
    setSize(PANEL_WIDTH, PANEL_HEIGHT);
    dimStage();
}

void GenericMessagePopUpView::setData(std::string_view message) {
    genericMessagePopUpDisplay->messageTxt.setText(message);
}

void GenericMessagePopUpView::onCreationComplete() {
    closeOn(genericMessagePopUpDisplay->closeBtn, ClientEvent::HIDE_GENERIC_MESSAGE_POPUP);
    bounceIn(1s, RESTING_OFFSET);
}

void GenericMessagePopUpMediator::onRegister() {
    relay(view, contextBus, {ClientEvent::HIDE_GENERIC_MESSAGE_POPUP});
    relayButtonSounds();
}

void ShowGenericMessagePopUpCommand::execute(const Event& event) {
    const auto view = std::make_shared<GenericMessagePopUpView>();
    // The text field exists as soon as the view is constructed, so the message can be set before
    // the view is shown.
    view->setData(event[key::message]);
    show(view);
}

} // namespace vevizir::popup
