/*
 * Taps and presses at points of a small tree of named squares, and moves squares about in it, to
 * pin which one takes the input, how its notices travel and when a sprite hears that it came onto
 * the stage or left it. The fixture builds the tree before each test, and the tests read either
 * the name of the target or the log that listeners wrote. Order matters throughout: of children,
 * of notices and of changes made while notices are being given.
 */
#include "engine/display/Bitmap.h"
#include "support/EngineTest.h"

namespace vevizir {
namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    std::shared_ptr<Sprite> square(Sprite& parent, const std::string& name, Rect area) {
        const auto sprite = parent.add<Sprite>();
        sprite->name = name;
        sprite->add<Shape>(area, Colour{});
        return sprite;
    }
    std::string targetAt(Point point) { return stage.input.targetAt(point).name; }

    // Initialised in this order, so the panel lies over the back, and the button has a panel to go
    // into.
    std::shared_ptr<Sprite> back = square(root, "back", {0, 0, 400, 400});
    std::shared_ptr<Sprite> panel = square(root, "panel", {0, 0, 100, 100});
    std::shared_ptr<Sprite> button = square(*panel, "button", {150, 0, 50, 50}); // outside its parent's drawing
};

TEST_F(InputTest, FindsWhatTakesATap) {
    EXPECT_EQ(targetAt({160, 10}), "button");
    // Past the panel's drawing and short of the button: a parent does not take taps for the gap
    // between itself and its child.
    EXPECT_EQ(targetAt({120, 10}), "back");
    // Being fully clear does not stop taps; only `visible`, further down, does.
    button->alpha = 0;
    EXPECT_EQ(targetAt({160, 10}), "button");

    // Switches off the panel alone; its child still takes taps.
    panel->takesInput = false;
    EXPECT_EQ(targetAt({10, 10}), "back");
    EXPECT_EQ(targetAt({160, 10}), "button");
    panel->takesInput = true;
    panel->childrenTakeInput = false;
    // With its children switched off, the panel takes the taps on them as its own.
    EXPECT_EQ(targetAt({160, 10}), "panel");

    // The mask ends at x = 155 and cuts taps as well as drawing, so 160 falls through to the back.
    panel->mask = Rect{0, 0, 155, 100};
    EXPECT_EQ(targetAt({160, 10}), "back");
    panel->mask.reset();
    button->visible = false;
    EXPECT_EQ(targetAt({160, 10}), "back");
    // The hit area replaces the panel's own drawing, and works although the button is hidden.
    panel->hitArea = button;
    EXPECT_EQ(targetAt({160, 10}), "panel");
    EXPECT_EQ(targetAt({10, 10}), "back");
}

TEST_F(InputTest, ATapBubblesAndAPressDraggedOffIsNoClick) {
    root.listen(*button, PointerEvent::OVER, note("over"));
    root.listen(*button, PointerEvent::OUT, note("out"));
    root.listen(*button, PointerEvent::CLICK, note("click"));
    root.listen(*button, PointerEvent::RELEASE_OUTSIDE, note("outside"));
    root.listen(*panel, PointerEvent::SWIPE, note("swipe"));
    // Listens on the stage, so this hears the press only if it bubbles up; the target still names
    // the button.
    root.listen(stage, PointerEvent::PRESS, [&](const Event& e) { log.push_back(e[PointerEvent::target]->name); });

    tap({160, 10});
    EXPECT_THAT(takeLog(), ElementsAre("over", "button", "click"));
    stage.input.press({160, 10});
    stage.input.release({300, 10});
    // The pointer stayed over the button after the tap, so there is no second "over".
    EXPECT_THAT(takeLog(), ElementsAre("button", "out", "swipe", "outside"));
}

TEST_F(InputTest, StageNoticesReachDescendantsButAChangeOfPlaceIsNone) {
    root.listen(*button, DisplayEvent::ADDED_TO_STAGE, note("added"));
    root.listen(*button, DisplayEvent::REMOVED_FROM_STAGE, note("removed"));
    // The panel is already a child of the root, so this only moves it beneath the back.
    root.addChildAt(panel, 0);
    EXPECT_EQ(targetAt({10, 10}), "back");
    panel->setDepth(1);
    EXPECT_EQ(targetAt({10, 10}), "panel");
    // A new parent does count as leaving and coming back, once each.
    back->addChild(panel);
    EXPECT_THAT(log, ElementsAre("removed", "added"));
    // The back already holds the button through the panel, so this would close a ring.
    EXPECT_THROW(button->addChild(back), Failure);
}

TEST_F(InputTest, ChildrenMovedByANoticeOfTheStageAllComeIntoStep) {
    const auto holder = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Sprite>> children;
    for (const char* name : {"a", "b", "c", "d"}) children.push_back(square(*holder, name, {0, 0, 10, 10}));
    for (const auto& child : children) root.listen(*child, DisplayEvent::ADDED_TO_STAGE, note(child->name));
    // The second takes the first and the third away, and brings one more.
    root.listen(*children[1], DisplayEvent::ADDED_TO_STAGE, [&] {
        holder->removeChild(*children[0]);
        holder->removeChild(*children[2]);
        root.listen(*square(*holder, "e", {0, 0, 10, 10}), DisplayEvent::REMOVED_FROM_STAGE, note("e gone"));
    });

    root.addChild(holder);
    // "a" heard its notice before it was taken away; "c" was gone before its turn came.
    EXPECT_THAT(log, ElementsAre("a", "b", "d"));
    // This includes "e", which was added while the notices were still going round.
    for (const auto& child : holder->children()) EXPECT_TRUE(child->onStage()) << child->name;
    EXPECT_FALSE(children[0]->onStage());
    EXPECT_FALSE(children[2]->onStage());
    root.removeChild(*holder);
    EXPECT_THAT(takeLog(), ElementsAre("a", "b", "d", "e gone"));
    for (const auto& child : holder->children()) EXPECT_FALSE(child->onStage()) << child->name;
}

} // namespace
} // namespace vevizir
