#pragma once

#include "engine/ui/Group.h"

namespace vevizir::inline kit {

// A view that closes a pop-up: the pop-up itself, or a view inside one.
class PopUpContent : public Group {
public:
    // The pop-up that its hide events name: itself, until it is told another.
    void setOwner(DisplayObject& owner) { _owner = shared(owner); }
    std::shared_ptr<DisplayObject> panelOwner();

    // The event that closes the pop-up. Nothing that the view raises after it is heard.
    Event hideEvent(const EventType& type, std::initializer_list<PayloadEntry> more = {});

private:
    std::weak_ptr<DisplayObject> _owner;
};

// The panel of every pop-up. It has no title bar, border, shadow or face, so the pop-up's own art is all that shows.
class PanelNoTitleBar : public PopUpContent {
public:
    static constexpr double MIN_WIDTH = 131;
    static constexpr double MIN_HEIGHT = 127;

    double width() const override;
    double height() const override;
};

} // namespace vevizir::inline kit
