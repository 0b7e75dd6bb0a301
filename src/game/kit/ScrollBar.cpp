/*
 * Turns knob drags and wheel steps into a percentage. Both pass through moveKnobTo(), which clamps
 * the knob to limits measured when the bar reaches the stage. Moves and releases are heard on the
 * stage, so a drag goes on when the pointer leaves the knob.
 */
#include "game/kit/ScrollBar.h"

#include "engine/display/Stage.h"
#include "game/event/FeatureEvents.h"
#include "game/event/Keys.h"

#include <algorithm>

namespace vevizir::inline kit {

ScrollBarBase::ScrollBarBase(std::string_view className) : Clip(className) {
    scrollKnobMc.handCursor = true;
}

void ScrollBarBase::destroy() {
    unlisten(scrollKnobMc);
    unlisten(Stage::current(), PointerEvent::WHEEL);
}

void ScrollBarBase::onAddedToStage() {
    _topLimit = scrollBarBkgMc.y;
    // A knob taller than its track gives a range of 0, which moveKnobTo() reports as 0 percent
    // instead of dividing by it.
    _scrollRange = std::max(0.0, measureRange());
    // Being added again must not add them twice.
    listen(scrollKnobMc, PointerEvent::PRESS, Handler::keyed(this, [this] { startDrag(); }));
    listen(Stage::current(), PointerEvent::WHEEL,
           Handler::keyed(this, [this](const Event& e) { moveKnobTo(scrollKnobMc.y - e[PointerEvent::delta]); }));
}

void ScrollBarBase::onRemovedFromStage() {
    // The stage outlives the bar's stay on it, so the wheel and any drag handlers must go.
    unlisten(Stage::current());
}

void ScrollBarBase::moveKnobTo(double knobY) {
    scrollKnobMc.y = std::clamp(knobY, _topLimit, _topLimit + _scrollRange);
    // With the track's top at 10 and a range of 200, a knob at 60 reports 25.
    const double percentage = _scrollRange > 0 ? (scrollKnobMc.y - _topLimit) * 100 / _scrollRange : 0;
    raise(ScrollBarEvent::SCROLLING, {key::percentage = percentage});
}

void ScrollBarBase::startDrag() {
    // Keeps the grip: with the pointer at 68 and the knob at 60 the offset is 8, so a move to 90
    // puts the knob at 82.
    _yOffset = pointer().y - scrollKnobMc.y;
    // A press that the last drag's release missed, outside the window, finds them there.
    listen(Stage::current(), PointerEvent::MOVE, Handler::keyed(this, [this] { moveKnobTo(pointer().y - _yOffset); }));
    listen(Stage::current(), PointerEvent::RELEASE, Handler::keyed(this, [this] {
               unlisten(Stage::current(), PointerEvent::MOVE);
               unlisten(Stage::current(), PointerEvent::RELEASE);
           }));
}

} // namespace vevizir::inline kit
