#pragma once

#include "engine/display/DisplayObject.h"

namespace vevizir::inline engine {

// A container. It owns its children; one that is removed lives at least until the end of the loop's turn.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Sprite() { takesInput = true; }
    ~Sprite() override;

    // Without it, a tap on a child is a tap on the container.
    bool childrenTakeInput = true;
    // A child whose bounds take the taps in place of everything drawn, whether it is visible or not.
    std::weak_ptr<DisplayObject> hitArea;

    // Makes a child and puts it in front.
    template <class Child, class... Arguments>
    std::shared_ptr<Child> add(Arguments&&... arguments) {
        auto child = std::make_shared<Child>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    // These take the child from its earlier parent; one that is already here only changes its place.
    void addChild(std::shared_ptr<DisplayObject> child) { addChildAt(std::move(child), _children.size()); }
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);

    // Harmless for what is not a child.
    void removeChild(DisplayObject& child);
    void removeAllChildren();

    // From the back to the front. Walk a copy when the walk may add or remove some.
    const Children& children() const { return _children; }
    std::size_t numChildren() const { return _children.size(); }
    // Fails when there is none.
    DisplayObject& childAt(std::size_t index) const;

    void drawContent(const Canvas& canvas) const override;

protected:
    Rect contentBounds() const override;
    Hit pickLocal(Point local) override;

private:
    friend class DisplayObject;
    friend class Clip;

    void followParent() override;
    void sortByDepth();

    Children _children;
    // An unnamed group of a clip: its drawing counts for its parent, and never stands in the way of a sibling.
    bool _mereDrawing = false;
};

} // namespace vevizir::inline engine
