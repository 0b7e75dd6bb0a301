/*
 * Places an object in its parent and does the part of drawing, picking and entering the stage that
 * is common to display objects. Drawing hands down a canvas that gathers matrix, alpha, blend and
 * clip; picking maps the point back through the same matrix. The virtual `drawContent` and
 * `pickLocal` then work in local coordinates. `followParent` copies stage membership from the
 * parent, telling the object first and the stage last.
 */
#include "engine/display/DisplayObject.h"

#include "engine/core/TypeName.h"
#include "engine/display/DrawList.h"
#include "engine/display/Stage.h"

#include <algorithm>

namespace vevizir::inline engine {

void DisplayObject::moveTo(double newX, double newY) {
    x = newX;
    y = newY;
}

void DisplayObject::setWidth(double width) {
    // The natural size leaves out the present scale, so repeated calls don't compound: a natural
    // 50 set to 100 gives scaleX 2 each time.
    if (const double natural = localBounds().width; natural > 0) scaleX = width / natural;
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height; natural > 0) scaleY = height / natural;
}

Matrix DisplayObject::stageMatrix() const {
    return _parent ? _parent->stageMatrix() * matrix() : matrix();
}

Point DisplayObject::pointer() const {
    return stageMatrix().inverted().map(Stage::current().input.position());
}

void DisplayObject::setDepth(double depth) {
    _depth = depth;
    if (_parent) _parent->sortByDepth();
}

void DisplayObject::removeFromParent() {
    if (_parent) _parent->removeChild(*this);
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->isWithin(ancestor));
}

const std::string& DisplayObject::className() const {
    return typeName(typeid(*this));
}

void DisplayObject::draw(const Canvas& parentCanvas) const {
    // Written this way round, the test also turns away a not-a-number alpha.
    if (!shown() || !(alpha > 0)) return;
    Canvas canvas = parentCanvas.transformed(matrix());
    canvas.alpha *= std::min(alpha, 1.0);
    // A normal blend keeps the inherited one, so the children of an additive parent are added too.
    if (blend != Blend::normal) canvas.blend = blend;
    if (mask) canvas = canvas.clipped(*mask);
    drawContent(canvas);
}

DisplayObject::Hit DisplayObject::pick(Point inParent) {
    if (!shown()) return {};
    const Point local = matrix().inverted().map(inParent);
    if (mask && !mask->contains(local)) return {};
    return pickLocal(local);
}

DisplayObject::Hit DisplayObject::pickLocal(Point local) {
    const bool covered = fixedBounds ? fixedBounds->contains(local) : covers(local);
    return {covered && takesInput ? this : nullptr, covered};
}

void DisplayObject::followParent() {
    const bool onStage = _parent && _parent->_onStage;
    if (onStage == _onStage) return;
    // Set before the handlers run, so that they see the new state and a nested call with nothing
    // changed returns above.
    _onStage = onStage;

    if (onStage) onAddedToStage();
    else onRemovedFromStage();
    raise(onStage ? DisplayEvent::ADDED_TO_STAGE : DisplayEvent::REMOVED_FROM_STAGE);

    // Its own handlers may have moved it again, and then the stage has already heard of that.
    if (onStage != _onStage) return;
    Stage::current().raise(onStage ? StageEvent::OBJECT_ADDED : StageEvent::OBJECT_REMOVED,
                           {StageEvent::object = this});
}

} // namespace vevizir::inline engine
