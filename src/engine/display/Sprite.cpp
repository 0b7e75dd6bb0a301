/*
 * Keeps the children in one list, ordered by depth, that is drawn from the front of the list and
 * searched for hits from its end. Adding and removing change the list and the parent pointer
 * first, and only then let the child follow its parent on or off the stage, so handlers meet a
 * finished tree.
 */
#include "engine/display/Sprite.h"

#include "engine/core/Loop.h"

#include <algorithm>

namespace vevizir::inline engine {

Sprite::~Sprite() {
    // Others may still hold a child, which must not point to a parent that is gone.
    for (const auto& child : _children) child->_parent = nullptr;
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    if (isWithin(require(child, "the child to add"))) fail("{} cannot be added inside itself", child->className());
    // Taken out before the insertion, so the index counts without the child: moving A to 2 in A B
    // C gives B C A.
    if (child->_parent == this) std::erase(_children, child);
    else child->removeFromParent();

    _children.insert(_children.begin() + std::min(index, _children.size()), child);
    child->_parent = this;
    // Depth outranks the index. The sort is stable, so children of equal depth keep the order they
    // were inserted in.
    if (!std::ranges::is_sorted(_children, {}, &DisplayObject::_depth)) sortByDepth();
    child->followParent();
}

void Sprite::removeChild(DisplayObject& child) {
    if (child._parent != this) return;
    const auto place = std::ranges::find(_children, &child, &std::shared_ptr<DisplayObject>::get);
    // Must come before the erase, which may drop the last other reference while the child is still
    // used below.
    Loop::current().releaseAtEndOfTurn(*place);
    _children.erase(place);
    child._parent = nullptr;
    child.followParent();
}

void Sprite::removeAllChildren() {
    while (!_children.empty()) removeChild(*_children.back());
}

DisplayObject& Sprite::childAt(std::size_t index) const {
    if (index >= _children.size()) fail("{} has no child {}", className(), index);
    return *_children[index];
}

void Sprite::drawContent(const Canvas& canvas) const {
    for (const auto& child : _children) child->draw(canvas);
}

Rect Sprite::contentBounds() const {
    Rect all;
    for (const auto& child : _children) {
        if (child->_onTimeline) all = all.united(child->bounds());
    }
    return all;
}

DisplayObject::Hit Sprite::pickLocal(Point local) {
    if (!takesInput && !childrenTakeInput) return {};

    bool covered = false;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        const Hit hit = (*child)->pick(local);
        if (hit.target && childrenTakeInput) return hit;
        covered = covered || hit.covered;
    }
    // A hit area, or else fixed bounds, replaces what the children covered. It does not override a
    // child that was hit itself, since that has already returned.
    if (const auto area = hitArea.lock()) covered = area->stageBounds().contains(stageMatrix().map(local));
    else if (fixedBounds) covered = fixedBounds->contains(local);

    if (!covered || !takesInput) return {};
    // A mere group reports cover without a target, so its parent counts the drawing while the
    // search goes on to siblings behind it.
    return {_mereDrawing ? nullptr : this, true};
}

void Sprite::followParent() {
    DisplayObject::followParent();
    // Over the children themselves rather than a copy, which would be made for every container that comes or goes. When
    // a handler has moved them, the walk starts again, and passes over those already in step.
    std::size_t index = 0;
    while (index < _children.size()) {
        if (_children[index]->_onStage == _onStage) {
            ++index;
            continue;
        }
        // Holds the child while its handlers run, as they may remove it.
        const std::shared_ptr<DisplayObject> child = _children[index];
        child->followParent();
        const bool moved = index >= _children.size() || _children[index] != child;
        index = moved ? 0 : index + 1;
    }
}

void Sprite::sortByDepth() {
    std::ranges::stable_sort(_children, {}, &DisplayObject::_depth);
}

} // namespace vevizir::inline engine
