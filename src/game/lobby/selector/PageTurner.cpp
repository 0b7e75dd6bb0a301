/*
 * Moves a wide holder of pages sideways, by the arrows or by a swipe, and keeps each arrow enabled
 * only while there is a page on its side. A swipe runs from startDrag through followPointer to
 * endDrag. Arrows and swipes both finish in slideTo, which keeps the page number in range and
 * starts the movement.
 */
#include "game/lobby/selector/PageTurner.h"

#include "engine/core/Log.h"
#include "engine/display/Stage.h"
#include "engine/tween/Tween.h"
#include "game/event/SoundEvent.h"

#include <algorithm>
#include <cmath>

namespace vevizir::lobby {
namespace {

constexpr double POINTER_TO_HOLDER = 0.75; // the pages outrun the finger by a third
constexpr double SHORT_SWIPE = 100;        // pixels of the holder; a pull of no more snaps back

} // namespace

PageTurner::PageTurner(Sprite& screen, Sprite& holder, BackButton& backButton, BackButton& forwardButton)
    : _screen(screen), _holder(holder), _backButton(backButton), _forwardButton(forwardButton) {
    holder.x = PAGE_X_POS;
    updateArrows();
    listen(backButton, PointerEvent::CLICK, [this] { onArrow(_backButton, -1); });
    listen(forwardButton, PointerEvent::CLICK, [this] { onArrow(_forwardButton, +1); });
    listen(holder, PointerEvent::SWIPE, [this](const Event& swipe) { startDrag(swipe[PointerEvent::delta]); });
}

void PageTurner::setPageCount(int pageCount) {
    _pageCount = pageCount;
    updateArrows();
}

void PageTurner::onArrow(const BackButton& arrow, int step) {
    if (!arrow.enable()) return;
    slideTo(_page + step, 1.5s, Ease::cubicInOut);
    raise(SoundEvent::BUTTON_CLICKED);
}

void PageTurner::startDrag(double dragged) {
    // A slide still running would pull against the finger, so it is stopped and the drag starts
    // from wherever the holder has got to.
    killTweensOf(_holder);
    _dragging = true;
    // A swipe is told from a tap only some way into the movement, but the drag began at the press.
    const Point pointer = Stage::current().input.position();
    // Taking off the distance moved gives the press: a pointer at 480 after moving -20 was pressed
    // at 500. That point is then mapped into the screen's own coordinates.
    _pointerStartX = _screen.stageMatrix().inverted().map(Point{pointer.x - dragged, pointer.y}).x;
    _holderStartX = _holder.x;
    _screen.childrenTakeInput = false;
    // A swipe that begins before the last drag has ended finds them there.
    listen(Stage::current(), PointerEvent::MOVE, Handler::keyed(this, [this] { followPointer(); }));
    listen(Stage::current(), PointerEvent::RELEASE, Handler::keyed(this, [this] { endDrag(); }));
    followPointer();
}

double PageTurner::dragDistance() const {
    // Positive when the finger went left: from 500 to 425 is 75 / 0.75 = 100 pixels of the holder,
    // which still counts as short.
    return (_pointerStartX - _screen.pointer().x) / POINTER_TO_HOLDER;
}

void PageTurner::followPointer() {
    _holder.x = _holderStartX - std::trunc(_pointerStartX - _screen.pointer().x) / POINTER_TO_HOLDER;
}

void PageTurner::endDrag() {
    unlisten(Stage::current());
    _dragging = false;
    _screen.childrenTakeInput = true;

    const double distance = std::trunc(dragDistance());
    const bool left = distance > 0;
    if (std::abs(distance) <= SHORT_SWIPE) {
        if (distance != 0) trace("{}", left ? "SHORT SWIPE LEFT" : "SHORT SWIPE RIGHT");
        // Needed even for a distance of 0, since startDrag may have stopped the holder between two
        // pages.
        return slideTo(_page, 0.5s, Ease::cubicOut);
    }

    if (left) trace("{}", _forwardButton.enable() ? "SWIPED LEFT" : "SWIPED LEFT - LAST PAGE");
    else trace("{}", _backButton.enable() ? "SWIPED RIGHT" : "SWIPED RIGHT - FIRST PAGE");
    slideTo(_page + (left ? 1 : -1), 0.75s, Ease::cubicOut);
}

void PageTurner::slideTo(int page, Millis duration, Ease ease) {
    // A swipe past either end slides back: with 3 pages, page 2 + 1 is clamped to 2. The inner max
    // keeps the upper bound at 0 when there are no pages, as clamp needs bounds in order.
    _page = std::clamp(page, 0, std::max(_pageCount - 1, 0));
    tween(*this, _holder, duration).x(PAGE_X_POS - PAGE_WIDTH * _page).ease(ease);
    updateArrows();
}

void PageTurner::updateArrows() {
    _backButton.setEnable(_page > 0);
    _forwardButton.setEnable(_page + 1 < _pageCount);
}

} // namespace vevizir::lobby
