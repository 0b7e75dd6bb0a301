#include "BonusGameTest.h"

namespace vevizir::bonusgame {
namespace {

using server::Outcome;

class StarsPrize : public BonusGameTest {
protected:
    // In Las Vegas, so that a bonus game brings the fifth star and its prize.
    void earnFourStars() {
        constexpr int MAX_LOOKS = 200;
        openDestination(MULTIPLE_SCREENS);
        for (const Outcome outcome : {Outcome::BigWin, Outcome::MegaWin, Outcome::FiveInARow, Outcome::Scatter}) {
            server().forceNextSpin(outcome);
            tap("spinBtn");
            until(SlotEvent::SPIN_COMPLETED);
            for (int spin = 0; spin < server().player().freeSpins; ++spin) server().forceNextSpin(Outcome::NoWin);
            for (int look = 0; look < MAX_LOOKS && !model<SlotModel>().gameStatusChecked; ++look) closePopUps();
        }
    }

    // With the bonus game's start pop-up up, buys coins; then plays the game out with answers that late.
    void buyThenPlayBonusGame(Millis latency) {
        earnFourStars();
        winBonusGame();
        until(BonusGameEvent::BONUS_GAME_READY);
        wait(2s);
        press("buyCoinsBtn", 1s);
        press("package5/buyButton");
        press("dialogOkBtn", 2s);
        ASSERT_DOUBLE_EQ(user().coins, server().player().coins) << "the receipt has brought the prize";

        game().http.latency = latency;
        tap("BonusGame/playBtn");
        wait(1100ms);
        playToResults();
        closeResults();
        wait(latency + 4s);
        EXPECT_EQ(timesSent(SlotEvent::AWARD_STARS_PRIZE), 1);
        expectTheServersBalance();
    }

    void press(std::string_view path, Millis pause = 100ms) {
        waitFor([&] { return canTap(path); });
        tap(path);
        wait(pause);
    }
};

// The server has credited the prize with the spin, but the device adds it only after the bonus game, whose own
// balance is still held back then.
TEST_F(StarsPrize, AsTheFifthStarItPaysItsPointsAndTheStarsPrizeOnce) {
    earnFourStars();
    startBonusGame();
    playToResults();
    closeResults();
    wait(3s);
    EXPECT_EQ(timesSent(SlotEvent::AWARD_STARS_PRIZE), 1);
    EXPECT_EQ(text("HUDHolder/starPrizeTxt"), "1,000");
    expectTheServersBalance();
}

// A purchase's receipt, asked for after the spin, brings the prize before the star is shown, and the bonus game's
// answer leaves it out again: whether that answer comes before the star or after it, the prize counts once.
TEST_F(StarsPrize, ABalanceThatBroughtThePrizeEarlyLeavesItCountedOnceWhenTheBonusGameAnswersFirst) {
    buyThenPlayBonusGame(0ms);
}

TEST_F(StarsPrize, ABalanceThatBroughtThePrizeEarlyLeavesItCountedOnceWhenTheStarComesFirst) {
    buyThenPlayBonusGame(8s);
}

} // namespace
} // namespace vevizir::bonusgame
