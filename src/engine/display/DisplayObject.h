#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/Geometry.h"

#include <optional>
#include <string>

namespace vevizir::inline engine {

class Sprite;
struct Canvas;

// A node of the display tree, always held by a shared_ptr. Its properties are plain fields: the screen finds out by
// itself what has changed.
class DisplayObject : public EventDispatcher {
public:
    // What lies under the pointer: an object that takes the input, or else mere drawing that counts for an ancestor.
    struct Hit {
        DisplayObject* target = nullptr;
        bool covered = false;
    };

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; // degrees, clockwise
    double alpha = 1;    // at 0 it still takes input
    bool visible = true;
    Blend blend = Blend::normal;
    // In its own coordinates: it shows and takes input only inside.
    std::optional<Rect> mask;
    // In its own coordinates: measured, and hit, in place of what is drawn.
    std::optional<Rect> fixedBounds;
    // Without it, a picture's or a text's taps go to its parent and a container's to what lies beneath.
    bool takesInput = false;
    bool handCursor = false;

    void moveTo(double newX, double newY);
    void setScale(double scale) { scaleX = scaleY = scale; }

    // As the parent sees it, hidden children included. Writing scales the object.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    Rect localBounds() const { return fixedBounds ? *fixedBounds : contentBounds(); }
    Rect bounds() const { return matrix().map(localBounds()); }
    Rect stageBounds() const { return stageMatrix().map(localBounds()); }
    Matrix matrix() const { return Matrix::placement({x, y}, scaleX, scaleY, rotation); }
    Matrix stageMatrix() const;
    // Where the pointer is, in this object's coordinates.
    Point pointer() const;

    // Siblings of a greater depth lie in front, whatever the order in which they were added.
    double depth() const { return _depth; }
    void setDepth(double depth);

    Sprite* parent() const { return _parent; }
    // Harmless without a parent.
    void removeFromParent();
    bool isWithin(const DisplayObject& ancestor) const;
    bool onStage() const { return _onStage; }
    // Visible, and not on a frame of its timeline that leaves it out.
    bool shown() const { return visible && _onTimeline; }
    // Not left out by its timeline: then its parent's bounds hold it, even while it is hidden.
    bool onTimeline() const { return _onTimeline; }

    virtual const std::string& className() const;

    // Draws it in its place, if it is shown.
    void draw(const Canvas& parentCanvas) const;
    // Draws what it holds, in its own coordinates.
    virtual void drawContent(const Canvas& canvas) const = 0;
    Hit pick(Point inParent);

protected:
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}

    virtual Rect contentBounds() const = 0;
    virtual bool covers(Point local) const { return contentBounds().contains(local); }
    virtual Hit pickLocal(Point local);

private:
    friend class Clip;
    friend class Sprite;
    friend class Stage;

    // Brings `_onStage` in line with the parent's, with the notices that go with it.
    virtual void followParent();

    Sprite* _parent = nullptr;
    double _depth = 0;
    bool _onStage = false;
    bool _onTimeline = true;
};

} // namespace vevizir::inline engine
