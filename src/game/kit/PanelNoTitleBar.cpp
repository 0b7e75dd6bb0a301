/*
 * Names the pop-up that a hide event is to close, and keeps a panel's reported size from falling
 * below a minimum.
 */
#include "game/kit/PanelNoTitleBar.h"

#include "game/event/Keys.h"

#include <algorithm>

namespace vevizir::inline kit {

std::shared_ptr<DisplayObject> PopUpContent::panelOwner() {
    // The owner is held weakly. Once it is gone, the view names itself again.
    const auto owner = _owner.lock();
    return owner ? owner : shared(*this);
}

Event PopUpContent::hideEvent(const EventType& type, std::initializer_list<PayloadEntry> more) {
    return Event(type, more).with({key::panelOwner = panelOwner()});
}

double PanelNoTitleBar::width() const {
    return std::max(MIN_WIDTH, Group::width());
}

double PanelNoTitleBar::height() const {
    return std::max(MIN_HEIGHT, Group::height());
}

} // namespace vevizir::inline kit
