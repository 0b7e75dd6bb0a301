#pragma once

#include "engine/core/Ease.h"
#include "game/kit/BackButton.h"

namespace vevizir::lobby {

// Slides a row of pages sideways, by two arrows and by dragging. Raises BUTTON_CLICKED when an arrow turns the page.
class PageTurner final : public EventDispatcher {
public:
    static constexpr double PAGE_WIDTH = 960;
    static constexpr double PAGE_X_POS = 60; // the holder's x on the first page

    // `screen` holds the other three, and its children take no input during a drag.
    PageTurner(Sprite& screen, Sprite& holder, BackButton& backButton, BackButton& forwardButton);

    void setPageCount(int pageCount);
    bool dragging() const { return _dragging; }

private:
    void onArrow(const BackButton& arrow, int step);
    // `dragged`: stage pixels that the pointer has moved to the right since the press.
    void startDrag(double dragged);
    void followPointer();
    void endDrag();
    // How far the holder has been pulled to the left.
    double dragDistance() const;
    // Stays within the pages.
    void slideTo(int page, Millis duration, Ease ease);
    void updateArrows();

    Sprite& _screen;
    Sprite& _holder;
    BackButton& _backButton;
    BackButton& _forwardButton;

    int _page = 0;
    int _pageCount = 0;
    bool _dragging = false;
    double _pointerStartX = 0;
    double _holderStartX = 0;
};

} // namespace vevizir::lobby
