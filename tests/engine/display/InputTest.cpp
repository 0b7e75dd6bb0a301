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

    std::shared_ptr<Sprite> back = square(root, "back", {0, 0, 400, 400});
    std::shared_ptr<Sprite> panel = square(root, "panel", {0, 0, 100, 100});
    std::shared_ptr<Sprite> button = square(*panel, "button", {150, 0, 50, 50}); // outside its parent's drawing
};

TEST_F(InputTest, FindsWhatTakesATap) {
    EXPECT_EQ(targetAt({160, 10}), "button");
    EXPECT_EQ(targetAt({120, 10}), "back");
    button->alpha = 0;
    EXPECT_EQ(targetAt({160, 10}), "button");

    panel->takesInput = false;
    EXPECT_EQ(targetAt({10, 10}), "back");
    EXPECT_EQ(targetAt({160, 10}), "button");
    panel->takesInput = true;
    panel->childrenTakeInput = false;
    EXPECT_EQ(targetAt({160, 10}), "panel");

    panel->mask = Rect{0, 0, 155, 100};
    EXPECT_EQ(targetAt({160, 10}), "back");
    panel->mask.reset();
    button->visible = false;
    EXPECT_EQ(targetAt({160, 10}), "back");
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
    root.listen(stage, PointerEvent::PRESS, [&](const Event& e) { log.push_back(e[PointerEvent::target]->name); });

    tap({160, 10});
    EXPECT_THAT(takeLog(), ElementsAre("over", "button", "click"));
    stage.input.press({160, 10});
    stage.input.release({300, 10});
    EXPECT_THAT(takeLog(), ElementsAre("button", "out", "swipe", "outside"));
}

TEST_F(InputTest, StageNoticesReachDescendantsButAChangeOfPlaceIsNone) {
    root.listen(*button, DisplayEvent::ADDED_TO_STAGE, note("added"));
    root.listen(*button, DisplayEvent::REMOVED_FROM_STAGE, note("removed"));
    root.addChildAt(panel, 0);
    EXPECT_EQ(targetAt({10, 10}), "back");
    panel->setDepth(1);
    EXPECT_EQ(targetAt({10, 10}), "panel");
    back->addChild(panel);
    EXPECT_THAT(log, ElementsAre("removed", "added"));
    EXPECT_THROW(button->addChild(back), Failure);
}

} // namespace
} // namespace vevizir
