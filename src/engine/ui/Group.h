#pragma once

#include "engine/display/Sprite.h"

namespace vevizir::inline engine {

// A container that is created in two steps: it builds its content when its creation completes, at the end of the turn
// in which it first reached the stage, after the groups inside it. Its mediator starts only then.
// Its size is a box for laying out, and neither scales nor clips what it holds.
class Group : public Sprite {
public:
    Group();

    bool creationComplete() const { return _creationComplete; }

    // Without a size of its own it reaches from its origin to the far edges of its content.
    double width() const override { return _width ? *_width : contentBounds().right(); }
    double height() const override { return _height ? *_height : contentBounds().bottom(); }
    void setWidth(double width) override { _width = width; }
    void setHeight(double height) override { _height = height; }
    void setSize(double width, double height);

protected:
    virtual void onCreationComplete() {}

private:
    static void completeAll(DisplayObject& object);

    bool _creationComplete = false;
    std::optional<double> _width;
    std::optional<double> _height;
};

} // namespace vevizir::inline engine
