/*
 * Follows the win from the posted result to the player's balance: how long the bar holds it back,
 * how it combines with a bet or a slow answer, and what a refused or odd answer does. The fixture
 * stops right after the last pick, so a latency, a tamper or a changed setting at the start of a
 * test still affects the result's request.
 */
#include "BonusGameTest.h"
#include "game/model/game/Settings.h"

namespace vevizir::bonusgame {
namespace {

// The last pick is made, and the results are about to be posted.
class ResultsTest : public BonusGameTest {
protected:
    ResultsTest() {
        openDestination(MULTIPLE_SCREENS);
        startBonusGame();
        playLevels();
    }

    // Returns when the spin starts, not when it ends, so the checks that follow meet a bet still
    // in progress.
    void placeLosingBet() {
        server().forceNextSpin(server::Outcome::NoWin);
        tap("spinBtn");
        until(SlotEvent::START_SPIN);
    }
};

TEST_F(ResultsTest, TheBarKeepsTheOldBalanceWhileThePlayerReadsTheResults) {
    const std::string shown = text("coinsAmountTxt");
    const std::size_t badges = user().badges().size();
    until(BonusGameEvent::SHOW_RESULTS);
    // The old balance is still up 2.8 s after the results appear, and gone at 3.1 s.
    wait(2800ms);
    EXPECT_GT(user().badges().size(), badges) << "the badge for a first bonus game does not wait";
    EXPECT_EQ(text("coinsAmountTxt"), shown);
    wait(300ms);
    EXPECT_NE(text("coinsAmountTxt"), shown);
}

TEST_F(ResultsTest, ABetPlacedWhileTheBalanceIsHeldBuildsOnIt) {
    until(BonusGameEvent::SHOW_RESULTS);
    closeResults();
    placeLosingBet();
    wait(100ms);
    expectTheServersBalance();
    wait(3s);
    expectTheServersBalance();
}

TEST_F(ResultsTest, ASlowAnswerDoesNotUndoABet) {
    game().http.latency = 2s;
    until(BonusGameEvent::SHOW_RESULTS);
    closeResults();
    placeLosingBet();
    // The model is compared first, by itself; the bar's text has to agree after another 15 s.
    wait(1700ms);
    EXPECT_DOUBLE_EQ(user().coins, server().player().coins);
    wait(15s);
    expectTheServersBalance();
}

TEST_F(ResultsTest, AnAnswerIsAppliedAfterThePlayerHasLeftTheSlot) {
    const double coinsBefore = user().coins;
    game().http.latency = 2s;
    until(BonusGameEvent::SHOW_RESULTS);
    leaveSlot();
    wait(15s);
    EXPECT_GT(user().coins, coinsBefore);
    expectTheServersBalance();
}

TEST_F(ResultsTest, AResultThatTheServerRefusesIsReported) {
    const double coinsBefore = user().coins;
    // Changed between the last pick and the posting, so the picks count as usual and the server
    // turns down the result alone.
    model<Settings>().bonusCheck.p = "another";
    until(ClientEvent::HTTP_REQUEST_ERROR);
    wait(5s);
    EXPECT_EQ(user().coins, coinsBefore);
}

// An answer's body, and how many errors it should bring. Text that is not JSON is reported once;
// an object with no coins, or with 0, passes without a report.
struct OddAnswer {
    const char* body;
    long reports;
};

class OddAnswerTest : public ResultsTest, public testing::WithParamInterface<OddAnswer> {};

TEST_P(OddAnswerTest, LeavesTheBalanceAlone) {
    const double coinsBefore = user().coins;
    game().http.tamper = [](const HttpRequest& request, HttpAnswer& answer) {
        if (request.url.ends_with("bonus_result")) answer.body = GetParam().body;
    };
    // A fixed wait, because two of the three answers send no error to wait for.
    wait(10s);
    EXPECT_EQ(user().coins, coinsBefore);
    EXPECT_EQ(timesSent(ClientEvent::HTTP_REQUEST_ERROR), GetParam().reports);
}

INSTANTIATE_TEST_SUITE_P(Answers, OddAnswerTest,
                         testing::Values(OddAnswer{"<html>", 1}, OddAnswer{"{}", 0}, OddAnswer{R"({"coins": 0})", 0}));

} // namespace
} // namespace vevizir::bonusgame
