#pragma once

#include "engine/display/DisplayEvents.h"
#include "engine/display/Geometry.h"

#include <memory>
#include <vector>

namespace vevizir::inline engine {

class Stage;
class TextField;

// Turns what the window or the driver reports, in stage coordinates, into events on the display tree. Each report is
// guarded like a turn of the loop.
class Input {
public:
    explicit Input(Stage& stage) : _stage(stage) {}

    void move(Point position);
    void press(Point position);
    void release(Point position);
    // The mouse has left the window, or the finger the screen.
    void leave();
    void wheel(double pixelsUp);
    void key(KeyCode code);
    void releaseKey(KeyCode code);
    void type(std::string_view text);

    Point position() const { return _position; }
    bool wantsHandCursor() const;
    // What a press there would land on: the stage when nothing else takes it.
    DisplayObject& targetAt(Point position) const;

    // The field that takes what is typed. Null closes an on-screen keyboard.
    std::shared_ptr<TextField> focus() const;
    void setFocus(const std::shared_ptr<TextField>& field);

private:
    // An object and its ancestors below the stage, innermost first.
    using Chain = std::vector<std::shared_ptr<DisplayObject>>;
    using WeakChain = std::vector<std::weak_ptr<DisplayObject>>;

    Chain chainAt(Point position) const;
    void bubble(const Chain& chain, const Event& event);
    void hover(const Chain& chain);
    void followPointer(Point position);

    Stage& _stage;
    Point _position;
    Point _pressPosition;
    WeakChain _hovered;
    WeakChain _pressed;
    bool _maySwipe = false;
    std::weak_ptr<TextField> _focus;
};

} // namespace vevizir::inline engine
