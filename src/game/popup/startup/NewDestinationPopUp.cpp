/*
 * Announces a destination by name and picture and lets the player go there. The command hands the
 * destination to the view before showing it, because the view reads it as soon as it is created.
 * All three buttons end in the same hide event, but only the play button adds the selected
 * destination to it. The mediator relays the hide event to the context bus and the tracking event
 * to the module bus.
 */
#include "game/popup/startup/NewDestinationPopUp.h"

#include "engine/display/PictureLoader.h"
#include "engine/display/TextField.h"
#include "game/event/Events.h"
#include "game/model/destination/DestinationVO.h"
#include "game/service/tracking/TrackingService.h"

namespace vevizir::popup {

namespace {

constexpr double PANEL_WIDTH = 760;
constexpr double PANEL_HEIGHT = 1071;
constexpr Point RESTING_OFFSET{0, 110};

} // namespace

void NewDestinationPopUpDisplay::setDestinationName(std::string_view destinationName) {
    destinationNameTxt.setText(destinationName);
}

void NewDestinationPopUpDisplay::showDestinationArt(const std::string& address) {
    const auto art = destinationBkgPlaceholderMc.add<PictureLoader>();
    // The box is measured before the load starts, so the picture itself cannot affect the bounds.
    art->box = destinationBkgPlaceholderMc.localBounds();
    art->load(address);
}

NewDestinationPopUpView::NewDestinationPopUpView() {
    setSize(PANEL_WIDTH, PANEL_HEIGHT);
    dimStage();
}

void NewDestinationPopUpView::onCreationComplete() {
    // The name, the art and the choice of buttons all depend on the destination, so `setData` has
    // to come first.
    const DestinationVO& destination = require(_destination, "the new destination");
    NewDestinationPopUpDisplay& clip = *newDestinationPopUpDisplay;
    clip.setDestinationName(destination.name);
    clip.showDestinationArt(destination.buttonAssetLocation);

    closeOn(clip.closeBtn, ClientEvent::HIDE_NEW_DESTINATION_POP_UP);
    closeOn(clip.backToGameBtn, ClientEvent::HIDE_NEW_DESTINATION_POP_UP);
    onClosingTap(clip.playNowBtn, [this] { playNow(); });
    // Just one of these two buttons shows: play for an enabled destination, back to the game for
    // any other status.
    clip.playNowBtn.visible = destination.status == DestinationStatus::ENABLE;
    clip.backToGameBtn.visible = !clip.playNowBtn.visible;

    bounceIn(1s, RESTING_OFFSET);
}

void NewDestinationPopUpView::playNow() {
    raise(ClientEvent::CLIENT_TRACK_EVENT, {key::action = TrackingService::ACTION_CLOSE_SHARE_ACHIEVEMENT_WINDOW,
                                            key::label = "unlocked_destination_play_destination"});
    raise(hideEvent(ClientEvent::HIDE_NEW_DESTINATION_POP_UP, {key::selectedDestination = _destination}));
}

void NewDestinationPopUpMediator::onRegister() {
    relay(view, contextBus, {ClientEvent::HIDE_NEW_DESTINATION_POP_UP});
    relay(view, moduleBus, {ClientEvent::CLIENT_TRACK_EVENT});
    relayButtonSounds();
    moduleBus.send(SoundEvent::WELCOME);
}

void ShowNewDestinationPopUpCommand::execute(const Event& event) {
    const auto view = std::make_shared<NewDestinationPopUpView>();
    view->setData(event[key::destination]);
    show(view);
}

} // namespace vevizir::popup
