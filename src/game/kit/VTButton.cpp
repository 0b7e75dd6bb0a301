/*
 * Moves a button between its frames by listening to its own pointer events. setEnable() adds or
 * drops those listeners and then shows the matching frame; the handlers they call are virtual, so
 * a subclass can change the look without touching the wiring.
 */
#include "game/kit/VTButton.h"

#include "engine/display/TextField.h"

namespace vevizir::inline kit {

IGameButton::IGameButton(ClipClass clipClass) : Clip(std::move(clipClass)) {
    childrenTakeInput = false;
    handCursor = true;
}

std::string IGameButton::label() const {
    return hasPart("labelTxt") ? field("labelTxt").text() : "";
}

void IGameButton::setLabel(std::string_view label) {
    if (hasPart("labelTxt")) field("labelTxt").setText(label);
}

void VTButton::setEnable(bool enable) {
    _isEnable = enable;
    if (enable) addEventListeners();
    else removeEventListeners();
    // With the listeners gone first, a later release or roll-out can't replace the disabled frame
    // with the enabled one.
    stopAt(enable ? ENABLE : DISABLE);
}

// Keyed, since enabling an enabled button must not add them again.
void VTButton::addEventListeners() {
    _feedback.listen(*this, PointerEvent::PRESS, Handler::keyed(this, [this] { onMouseDownEvent(); }));
    _feedback.listen(*this, PointerEvent::RELEASE, Handler::keyed(this, [this] { onMouseUp(); }));
}

void VTButton::removeEventListeners() {
    _feedback.unlisten(*this);
}

void HoverButton::addEventListeners() {
    VTButton::addEventListeners();
    _feedback.listen(*this, PointerEvent::OVER, Handler::keyed(this, [this] { onMouseOver(); }));
    _feedback.listen(*this, PointerEvent::OUT, Handler::keyed(this, [this] { onMouseOut(); }));
}

} // namespace vevizir::inline kit
