/*
 * Shows one status display at a time, the countdown, the flyer card, the status plate or the
 * stars, and reads its texts, sizes or frame labels. Time passes when a test moves the clock with
 * passMinutes or wait.
 */
#include "engine/display/TextField.h"
#include "game/kit/DayTimeCounter.h"
#include "game/kit/FrequentFlyerCard.h"
#include "game/kit/StarWinDisplay.h"
#include "support/GameTest.h"

namespace vevizir {
namespace {

// The game is never launched: it only lends its art, its clock and its server.
class StatusWidgetsTest : public GameTest {
protected:
    template <class Widget>
    Widget& show() {
        return *game().stage.applicationLayer->add<Widget>();
    }

    std::string timeLeft() const { return text("daysTxt") + " " + text("hoursTxt") + " " + text("minutesTxt"); }
    void passMinutes(int count) { game().loop.advanceTo(game().loop.now() + count * 1min); }
};

TEST_F(StatusWidgetsTest, TheCountdownBorrowsAndStopsAfterItsLastTick) {
    auto& counter = show<DayTimeCounter>();
    // The first minute is taken off at once, so 2 days read 1 23 59.
    counter.setDayAndTime("2", "0", "0");
    EXPECT_EQ(timeLeft(), "1 23 59");
    passMinutes(1);
    EXPECT_EQ(timeLeft(), "1 23 58");
    // Of these 2000 minutes 999 count: from 1 23 58 to 1 7 19 is 16 hours and 39 minutes. With the
    // minute before, that makes 1000 ticks, after which the counter stands still.
    passMinutes(2000);
    EXPECT_EQ(timeLeft(), "1 7 19");
}

TEST_F(StatusWidgetsTest, TheCountdownEndsAtZeroForGood) {
    auto& counter = show<DayTimeCounter>();
    // A word counts as 0 and 2.9 as 2, less the minute taken at once.
    counter.setDayAndTime("soon", "0", "2.9");
    EXPECT_EQ(timeLeft(), "0 0 1");
    passMinutes(3);
    EXPECT_EQ(timeLeft(), "0 0 0");

    // After the end a new time is shown, less its first minute, but no longer runs down.
    counter.setDayAndTime("0", "1", "0");
    passMinutes(3);
    EXPECT_EQ(timeLeft(), "0 0 59");
}

TEST_F(StatusWidgetsTest, TheCardFitsTheLastPictureAskedForByItsShorterSide) {
    auto& card = show<FrequentFlyerCard>();
    const std::string pictures = server().origin() + "/pictures/";
    card.showUserPic(pictures + "missing.png");
    wait(100ms);
    EXPECT_FALSE(card.picLoaded);

    card.showUserPic(pictures + "logo/icon.png");
    card.showUserPic(pictures + "logo/logo.png"); // 480 x 240, so 19 percent
    wait(100ms);
    const Clip& holder = card.part("picHolderMc");
    ASSERT_EQ(holder.numChildren(), 1u);
    // 46 of 240 px is 19.17 percent. The height is 46 exactly, while the width follows the whole
    // percentage: 480 * 0.19 = 91.2, not 92.
    EXPECT_NEAR(holder.childAt(0).width(), 91.2, 0.001);
    EXPECT_NEAR(holder.childAt(0).height(), 46, 0.001);
}

TEST_F(StatusWidgetsTest, ThePlateIgnoresAnUnknownStatus) {
    auto& plate = show<ProfileBarFFSTextField>();
    plate.setStatus("Gold");
    hover({10, 10});
    EXPECT_EQ(plate.currentLabel(), "gold_over");
    // Neither the unknown status nor the pointer's leaving changes the frame.
    plate.setStatus("ruby");
    hover({500, 500});
    EXPECT_EQ(plate.currentLabel(), "gold_over");
}

TEST_F(StatusWidgetsTest, EachAwardLightsItsOwnStarAndComesToRest) {
    auto& stars = show<StarWinDisplay>();
    // Stars are numbered from 1, as in star1Mc.
    for (unsigned star = 1; star <= StarWinDisplay::STAR_COUNT; ++star) {
        const Clip& clip = stars.part(fmt::format("star{}Mc", star));
        stars.playStarAnim(star);
        EXPECT_NE(clip.currentLabel(), "enable");
        wait(5s);
        EXPECT_EQ(clip.currentLabel(), "enable");
        EXPECT_FALSE(stars.playing() || clip.playing());
    }
}

} // namespace
} // namespace vevizir
