/*
 * Puts a button or a scroll bar on the stage and works it with drags, taps and the wheel, then
 * checks the frame label or the percentages reported. Each control sits at (100, 100), so (112,
 * 110) is a point 12 px into the bar and 10 px below its top.
 */
#include "game/kit/Buttons.h"
#include "game/kit/ScrollBar.h"
#include "support/GameTest.h"

namespace vevizir {
namespace {

using testing::ElementsAre;

// The game is never launched: it only lends its art and its stage.
class ControlsTest : public GameTest {
protected:
    template <class Control>
    Control& show() {
        Control& control = *game().stage.applicationLayer->add<Control>();
        control.moveTo(100, 100);
        return control;
    }

    Owner owner;
};

TEST_F(ControlsTest, AButtonShowsAPressOnlyWhileEnabledAndAlwaysDeliversTheClick) {
    auto& button = show<CloseButton>();
    const Point on{150, 130};
    const Point off{600, 500};
    int clicks = 0;
    owner.listen(button, PointerEvent::CLICK, [&] { ++clicks; });

    drag(on, off);
    EXPECT_EQ(button.currentLabel(), "enable") << "never enabled";

    button.setEnable(true);
    drag(on, off);
    EXPECT_EQ(button.currentLabel(), "down") << "released elsewhere";
    tap(on);
    EXPECT_EQ(button.currentLabel(), "enable");

    button.setEnable(false);
    tap(on);
    EXPECT_EQ(button.currentLabel(), "disable");
    // Two taps, one while enabled and one while disabled. The drags that ended elsewhere are no
    // clicks.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, TheScrollBarReportsEveryMoveAndStaysOnItsTrack) {
    auto& bar = show<SmallScrollBar>();
    // How far the knob can travel: a track of 400 with a knob of 40 leaves 360, and 180 of those
    // are 50 percent.
    const double range = bar.scrollBarBkgMc.height() - bar.scrollKnobMc.height();
    std::vector<double> reports;
    owner.listen(bar, ScrollBarEvent::SCROLLING, [&](const Event& e) { reports.push_back(e[key::percentage]); });

    // Added to the stage again, it reports each move of a drag once all the same.
    const auto reportsOfADrag = [&] {
        reports.clear();
        drag({112, 110}, {112, 110 + range / 2});
        drag({112, 110 + range / 2}, {112, 0});
        return std::exchange(reports, {}).size();
    };
    const std::size_t once = reportsOfADrag();
    // Keeps the bar alive while it is off the stage.
    const std::shared_ptr<SmallScrollBar> held = shared(bar);
    game().stage.applicationLayer->removeChild(bar);
    game().stage.applicationLayer->addChild(held);
    EXPECT_EQ(reportsOfADrag(), once);

    wheel(10);
    wheel(-range / 4);
    // A wheel turn at the very top still reports, as 0; a quarter of the range down then gives 25.
    EXPECT_THAT(reports, ElementsAre(0, 25));

    // Taken 10 px below its top, and let go well beside the bar.
    drag({112, 110 + range / 4}, {500, 110 + range / 2});
    EXPECT_NEAR(reports.back(), 50, 0.01);
    drag({112, 110 + range / 2}, {112, 630});
    EXPECT_EQ(reports.back(), 100);

    reports.clear();
    // The pointer rests on the bar, where the wheel would reach it if it still listened.
    hover({112, 200});
    bar.destroy();
    wheel(10);
    drag({112, 110 + range}, {112, 0});
    EXPECT_THAT(reports, testing::IsEmpty());
}

} // namespace
} // namespace vevizir
