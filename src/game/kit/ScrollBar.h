#pragma once

#include "engine/display/Clip.h"

namespace vevizir::inline kit {

// A knob on a vertical track, moved by dragging it or by the wheel anywhere on the stage. It knows nothing of the
// content: after every move it raises ScrollBarEvent::SCROLLING with a percentage, 0 at the top and 100 at the bottom.
class ScrollBarBase : public Clip {
public:
    explicit ScrollBarBase(std::string_view className);

    // Stops answering the knob and the wheel. A drag under way ends as usual.
    void destroy();

    Clip& scrollKnobMc = part("scrollKnobMc");
    Clip& scrollBarBkgMc = part("scrollBarBkgMc");

protected:
    // How far the knob travels; asked when the bar reaches the stage.
    virtual double measureRange() const { return scrollBarBkgMc.height() - scrollKnobMc.height(); }

    void onAddedToStage() override;
    void onRemovedFromStage() override;
    // Keeps it on the track, and reports.
    void moveKnobTo(double knobY);

private:
    void startDrag();

    double _topLimit = 0;
    double _scrollRange = 0;
    double _yOffset = 0; // from the knob to the pointer that holds it
};

class SmallScrollBar final : public ScrollBarBase {
public:
    SmallScrollBar() : ScrollBarBase("SmallScrollBar") {}
};

} // namespace vevizir::inline kit
