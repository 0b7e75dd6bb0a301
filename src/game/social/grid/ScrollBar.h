#pragma once

#include "game/kit/ScrollBar.h"

namespace vevizir::social::grid {

// The scroll bar of the friend grid and of the gift list. A tap on its track moves the knob by one page.
class ScrollBar final : public ScrollBarBase {
public:
    ScrollBar();

    void setPageData(int pageCount) { _pageCount = pageCount; }
    void scrollToTop() { moveKnobTo(scrollBarBkgMc.y); }

private:
    double measureRange() const override;
    void turnPage();

    int _pageCount = 0;
};

} // namespace vevizir::social::grid
