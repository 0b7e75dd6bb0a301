/*
 * Completes groups from the inside out, passing through plain sprites on the way down; a flag
 * keeps a group from completing twice.
 */
#include "engine/ui/Group.h"

#include "engine/core/Loop.h"

#include <utility>

namespace vevizir::inline engine {

Group::Group() {
    listen(*this, DisplayEvent::ADDED_TO_STAGE, [this] {
        if (!_creationComplete) Loop::current().atEndOfTurn(*this, [this] { completeAll(*this); });
    });
}

void Group::setSize(double width, double height) {
    _width = width;
    _height = height;
}

void Group::completeAll(DisplayObject& object) {
    const auto* sprite = dynamic_cast<Sprite*>(&object);
    auto* group = dynamic_cast<Group*>(&object);
    if (!sprite || (group && group->_creationComplete)) return;
    // Loops over a copy, because a child's onCreationComplete may add or remove children here.
    for (const auto& child : Children(sprite->children())) completeAll(*child);

    if (!group || !group->onStage() || std::exchange(group->_creationComplete, true)) return;
    group->onCreationComplete();
    group->raise(DisplayEvent::CREATION_COMPLETE);
}

} // namespace vevizir::inline engine
