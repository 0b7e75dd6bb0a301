/*
 * Takes each report in a guarded turn, picks the innermost object under the pointer and raises the
 * event on it and its ancestors, then on the stage. Between reports the hovered, pressed and
 * focused objects are held weakly, so what has died or left the stage is filtered out before use.
 * Presses and releases first go through the same path as a move, which brings hover up to date.
 * Keys and typed text go to the focused field instead.
 */
#include "engine/display/Input.h"

#include "engine/core/Loop.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

#include <algorithm>
#include <cmath>

namespace vevizir::inline engine {
namespace {

// Stage pixels sideways from the press. Less is taken for the wobble of a tap.
constexpr double SWIPE_DISTANCE = 16;

using Objects = std::vector<std::shared_ptr<DisplayObject>>;

Objects stillOnStage(const std::vector<std::weak_ptr<DisplayObject>>& chain) {
    Objects objects;
    for (const auto& link : chain) {
        if (auto object = link.lock(); object && object->onStage()) objects.push_back(std::move(object));
    }
    return objects;
}

bool holds(const Objects& objects, const std::shared_ptr<DisplayObject>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

// The turn ends even when the work did nothing. Objects removed by handlers are held by the loop
// until then.
void guarded(const Callback& work) {
    Loop::current().guard(work);
    Loop::current().endTurn();
}

} // namespace

void Input::move(Point position) {
    guarded([&] { followPointer(position); });
}

void Input::press(Point position) {
    // A turn of its own: handlers of OVER, OUT and MOVE have finished before the chain for the
    // press is picked.
    move(position);
    guarded([&] {
        const Chain chain = chainAt(position);
        _pressed.assign(chain.begin(), chain.end());
        _pressPosition = position;
        _maySwipe = true;

        const auto field = chain.empty() ? nullptr : std::dynamic_pointer_cast<TextField>(chain.front());
        // A press anywhere but on an editable field takes the focus away.
        setFocus(field && field->editable() ? field : nullptr);
        bubble(chain, PointerEvent::PRESS);
    });
}

void Input::release(Point position) {
    // Runs while a swipe is still allowed, so the last stretch before the release can complete
    // one.
    move(position);
    guarded([&] {
        const Chain pressed = stillOnStage(std::exchange(_pressed, {}));
        const Chain chain = chainAt(position);
        _maySwipe = false;
        bubble(chain, PointerEvent::RELEASE);

        // A click goes to what lay under both press and release. Pressed on button A and released
        // on button B of one panel, A gets RELEASE_OUTSIDE and the panel gets CLICK as its target.
        Chain clicked;
        for (const auto& object : pressed) {
            if (holds(chain, object)) clicked.push_back(object);
            else object->raise(PointerEvent::RELEASE_OUTSIDE, {PointerEvent::target = pressed.front().get()});
        }
        if (!clicked.empty()) bubble(clicked, PointerEvent::CLICK);
    });
}

void Input::leave() {
    guarded([&] { hover({}); });
}

void Input::wheel(double pixelsUp) {
    guarded([&] { bubble(chainAt(_position), Event(PointerEvent::WHEEL, {PointerEvent::delta = pixelsUp})); });
}

void Input::key(KeyCode code) {
    guarded([&] {
        const Event event(InputEvent::KEY_DOWN, {InputEvent::keyCode = code});
        if (const auto field = focus()) {
            field->raise(event);
            // After the event, so a KEY_DOWN handler still sees the text as it was before the key.
            field->edit(code);
        }
        _stage.raise(event);
    });
}

void Input::releaseKey(KeyCode code) {
    guarded([&] { _stage.raise(InputEvent::KEY_UP, {InputEvent::keyCode = code}); });
}

void Input::type(std::string_view text) {
    guarded([&] {
        if (const auto field = focus()) field->insert(text);
    });
}

bool Input::wantsHandCursor() const {
    return std::ranges::any_of(stillOnStage(_hovered), [](const auto& object) { return object->handCursor; });
}

DisplayObject& Input::targetAt(Point position) const {
    DisplayObject* target = _stage.pick(position).target;
    return target ? *target : _stage;
}

std::shared_ptr<TextField> Input::focus() const {
    const auto field = _focus.lock();
    return field && field->onStage() ? field : nullptr;
}

void Input::setFocus(const std::shared_ptr<TextField>& field) {
    // Swapped before any event is raised, so a FOCUS_OUT handler that asks for the focus already
    // finds the new field.
    const auto previous = std::exchange(_focus, field).lock();
    if (previous == field) return;
    if (previous) previous->setFocused(false);
    if (field) field->setFocused(true);
}

Input::Chain Input::chainAt(Point position) const {
    Chain chain;
    for (DisplayObject* object = &targetAt(position); object != &_stage; object = object->parent()) {
        // Strong references: a handler may remove any of these objects while the event is still on
        // its way up.
        chain.push_back(shared(*object));
    }
    return chain;
}

void Input::bubble(const Chain& chain, const Event& event) {
    const Event aimed = event.with({PointerEvent::target = chain.empty() ? &_stage : chain.front().get()});
    for (const auto& object : chain) object->raise(aimed);
    _stage.raise(aimed);
}

// OVER and OUT do not bubble; each object is its own target. A parent that stays under the pointer
// gets neither when the pointer passes between its children.
void Input::hover(const Chain& chain) {
    const Chain before = stillOnStage(_hovered);
    _hovered.assign(chain.begin(), chain.end());
    for (const auto& object : before) {
        if (!holds(chain, object)) object->raise(PointerEvent::OUT, {PointerEvent::target = object.get()});
    }
    for (const auto& object : chain) {
        if (!holds(before, object)) object->raise(PointerEvent::OVER, {PointerEvent::target = object.get()});
    }
}

void Input::followPointer(Point position) {
    const bool moved = position.x != _position.x || position.y != _position.y;
    _position = position;
    const Chain chain = chainAt(position);
    // Done even when the pointer has not moved, since the objects beneath it may have.
    hover(chain);
    if (!moved) return;
    bubble(chain, PointerEvent::MOVE);

    const double sideways = position.x - _pressPosition.x;
    // At least 16 sideways, and no less than up or down: 20 across and 10 down is a swipe, 20
    // across and 30 down not yet. The flag allows one for each press, and it goes to what was
    // pressed, not to what is now under the pointer.
    if (_maySwipe && std::abs(sideways) >= std::max(SWIPE_DISTANCE, std::abs(position.y - _pressPosition.y))) {
        _maySwipe = false;
        bubble(stillOnStage(_pressed), Event(PointerEvent::SWIPE, {PointerEvent::delta = sideways}));
    }
}

} // namespace vevizir::inline engine
