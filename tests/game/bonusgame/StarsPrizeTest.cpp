#include "BonusGameTest.h"

namespace vevizir::bonusgame {
namespace {

using server::Outcome;

// The server has credited the prize with the spin, but the device adds it only after the bonus game, whose own
// balance is still held back then.
TEST_F(BonusGameTest, AsTheFifthStarItPaysItsPointsAndTheStarsPrizeOnce) {
    constexpr int MAX_LOOKS = 200;
    openDestination(MULTIPLE_SCREENS);
    for (const Outcome outcome : {Outcome::BigWin, Outcome::MegaWin, Outcome::FiveInARow, Outcome::Scatter}) {
        server().forceNextSpin(outcome);
        tap("spinBtn");
        until(SlotEvent::SPIN_COMPLETED);
        for (int spin = 0; spin < server().player().freeSpins; ++spin) server().forceNextSpin(Outcome::NoWin);
        for (int look = 0; look < MAX_LOOKS && !model<SlotModel>().gameStatusChecked; ++look) closePopUps();
    }

    startBonusGame();
    playToResults();
    closeResults();
    wait(3s);
    EXPECT_EQ(timesSent(SlotEvent::AWARD_STARS_PRIZE), 1);
    EXPECT_EQ(text("HUDHolder/starPrizeTxt"), "1,000");
    expectTheServersBalance();
}

} // namespace
} // namespace vevizir::bonusgame
