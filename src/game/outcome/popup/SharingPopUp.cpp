/*
 * Connects a clip's two buttons and share box to the events of a pop-up. A subclass places its
 * clip first, which wires it and makes the controls available; the other methods then work on that
 * clip. A tap on the main button raises the share events if the box is ticked and then the hide
 * event, while the close button raises a tracking event instead of a share.
 */
#include "game/outcome/popup/SharingPopUp.h"

#include "engine/display/PictureLoader.h"
#include "game/service/tracking/TrackingService.h"

namespace vevizir::outcome {

SharingClip::SharingClip(std::string_view className, std::string_view mainButtonName, std::string_view closeButtonName)
    : Clip(className), mainButton(bind<HoverButton>(mainButtonName)), closeButton(bind<HoverButton>(closeButtonName)) {
    mainButton.setEnable(true);
    closeButton.setEnable(true);
    // The enabled state of the box is its tick: a click flips it and shareIfTicked() reads it.
    shareCheckBox.setEnable(true);
}

void SharingClip::showPicture(std::string_view placeholderName, const std::string& location) const {
    Clip& placeholder = part(placeholderName);
    const auto picture = placeholder.add<PictureLoader>();
    picture->box = placeholder.fixedBounds;
    picture->load(location);
}

void SharingPopUp::hideShareChkbox() {
    // The flag outlasts this call. If no clip is wired yet, wire() sees it and calls again; later
    // it keeps controls() from listing the box, so that setControlsVisible(true) does not bring it
    // back.
    _hideShareBox = true;
    if (!_controls) return;
    // Hiding alone would not do, because a box that is still ticked would share.
    _controls->shareCheckBox.setEnable(false);
    _controls->shareCheckBox.visible = false;
    _controls->shareCheckBoxBkg.visible = false;
}

std::vector<DisplayObject*> SharingPopUp::controls() const {
    SharingClip& clip = require(_controls, "the pop-up's clip");
    if (_hideShareBox) return {&clip.closeButton, &clip.mainButton};
    return {&clip.closeButton, &clip.mainButton, &clip.shareCheckBox, &clip.shareCheckBoxBkg};
}

void SharingPopUp::setControlsVisible(bool shown) const {
    for (DisplayObject* control : controls()) control->visible = shown;
}

void SharingPopUp::onMainButton() {
    shareIfTicked();
    raise(hideEvent(hideType));
}

void SharingPopUp::onCloseButton() {
    trackClose(_shareType);
    raise(hideEvent(hideType));
}

void SharingPopUp::shareIfTicked() {
    if (!require(_controls, "the pop-up's clip").shareCheckBox.enable()) return;
    // The view's part of the post is added here, before the event leaves; the mediator's
    // complete() adds its part on the way to the module bus.
    raise(describe({SocialEvent::SHARE_ACHIEVEMENT, {key::panelOwner = panelOwner(), key::shareType = _shareType}}));
    raise(trackingEvent(TrackingService::ACTION_SHARE_ACHIEVEMENT, _shareType));
}

void SharingPopUp::trackClose(std::string label) {
    raise(trackingEvent(TrackingService::ACTION_CLOSE_SHARE_ACHIEVEMENT_WINDOW, std::move(label)));
}

void SharingPopUp::wire(SharingClip& clip) {
    _controls = &clip;
    listen(clip.mainButton, PointerEvent::CLICK, [this] { onMainButton(); });
    listen(clip.closeButton, PointerEvent::CLICK, [this] { onCloseButton(); });
    listen(clip.shareCheckBox, PointerEvent::CLICK, [&box = clip.shareCheckBox] { box.setEnable(!box.enable()); });
    if (_hideShareBox) hideShareChkbox();
}

} // namespace vevizir::outcome
