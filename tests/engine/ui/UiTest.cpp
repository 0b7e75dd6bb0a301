/*
 * Checks which of three squares, lying side by side, hear a tap as pop-ups come, change places and
 * go, and how numbers are rounded and written.
 */
#include "engine/display/Bitmap.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/PopUpLayer.h"
#include "support/EngineTest.h"

namespace vevizir {
namespace {

using testing::ElementsAre;

class PopUpTest : public EngineTest {
protected:
    std::shared_ptr<Sprite> square(const std::string& name, double x) {
        auto sprite = std::make_shared<Sprite>();
        sprite->add<Shape>(Rect{x, 0, 100, 100}, Colour{});
        sprite->listen(*sprite, PointerEvent::CLICK, note(name));
        return sprite;
    }
    void tapAll() {
        for (const double x : {50, 150, 250}) tap({x, 50});
    }
};

TEST_F(PopUpTest, EachModalPopUpBlocksWhatLiesBeneathUntilItGoes) {
    root.addChild(square("game", 0));
    const auto lower = square("lower", 100);
    const auto upper = square("upper", 200);
    PopUpLayer::addPopUp(lower);
    PopUpLayer::addPopUp(upper, Modality::modeless);
    tapAll();
    // A pop-up is modal by default: lower cuts off the game, but not upper, which lies above it.
    EXPECT_THAT(takeLog(), ElementsAre("lower", "upper"));

    PopUpLayer::bringToFront(*lower);
    tapAll();
    // Now upper lies beneath the modal lower, and is cut off as well.
    EXPECT_THAT(takeLog(), ElementsAre("lower"));

    PopUpLayer::removePopUp(*lower);
    // Removing a pop-up that has already gone does nothing.
    PopUpLayer::removePopUp(*lower);
    tapAll();
    EXPECT_THAT(takeLog(), ElementsAre("game", "upper"));
}

TEST(NumberFormat, GroupsAndRoundsToTheNearest) {
    EXPECT_EQ(formatNumber(1234567.5), "1,234,568");
    EXPECT_EQ(formatNumber(999.995, 2), "1,000.00");
    // The double nearest to 1.005 is slightly less, yet it must round up as the decimal would.
    EXPECT_EQ(formatNumber(1.005, 2), "1.01");
    EXPECT_EQ(formatNumber(100, 2, false), "100");
    // What rounds to zero loses its minus sign.
    EXPECT_EQ(formatNumber(-0.001, 2), "0.00");
    EXPECT_EQ(formatCurrency(-123456, 0), "-$123,456");
}

} // namespace
} // namespace vevizir
