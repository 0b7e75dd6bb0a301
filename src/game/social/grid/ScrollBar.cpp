#include "game/social/grid/ScrollBar.h"

#include "engine/display/DisplayEvents.h"

namespace vevizir::social::grid {

namespace {
// How far the knob runs past the track's measured end. The drawn rail is that much longer.
constexpr double OVERRUN = 20;
} // namespace

ScrollBar::ScrollBar() : ScrollBarBase("FriendGridScrollBar") {
    scrollBarBkgMc.hitArea = shared(part("railMc"));
    scrollBarBkgMc.childrenTakeInput = false;
    scrollBarBkgMc.handCursor = true;
    listen(scrollBarBkgMc, PointerEvent::CLICK, [this] { turnPage(); });
}

double ScrollBar::measureRange() const {
    return ScrollBarBase::measureRange() + OVERRUN;
}

void ScrollBar::turnPage() {
    if (_pageCount == 0) return;
    const double step = measureRange() / _pageCount;
    moveKnobTo(scrollKnobMc.y + (pointer().y < scrollKnobMc.y ? -step : step));
}

} // namespace vevizir::social::grid
