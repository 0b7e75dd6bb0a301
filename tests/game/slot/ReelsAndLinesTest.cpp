/*
 * Compares the reels and bet lines on screen with the server's stops, the strips of the model and
 * the times at which events were sent. Wins on chosen lines come from winLines(), which writes
 * their ids into the spin's answer, spins for a small win and returns as the first pass begins.
 * From there the tests wait for fixed times, read linesShown() and count events. One test drives
 * the reels by hand, on strips cut short.
 */
#include "SlotTest.h"
#include "game/slot/reels/ReelsHolder.h"

namespace vevizir::slot {
namespace {

using namespace testing;

class ReelsAndLinesTest : public SlotTest {
protected:
    ReelsHolder& reels() { return dynamic_cast<ReelsHolder&>(find("ReelsHolder")); }

    // A line that is hidden draws nothing of its first stretch.
    std::vector<unsigned> linesShown() {
        std::vector<unsigned> shown;
        for (const BetLine& line : slot().betLines) {
            if (sees(fmt::format("line{}/span1", line.lineIndex))) shown.push_back(line.lineIndex);
        }
        return shown;
    }

    static Json wonLines(std::initializer_list<unsigned> ids) {
        Json::List won;
        // For the id 5 this gives {"pay_line_id": 5, "winning_symbols": 3}, one entry for each won
        // line.
        for (const unsigned id : ids) won.push_back(Json::object({{"pay_line_id", id}, {"winning_symbols", 3}}));
        return Json::list(won);
    }
    // Lines are numbered from 1 and the list from 0. A number of 0 wraps round and makes at()
    // throw.
    unsigned idOfLine(unsigned number) { return slot().betLines.at(number - 1).id; }

    // Up to the start of the first pass over these lines.
    void winLines(std::initializer_list<unsigned> ids) {
        changeAnswers(&GameModel::spinRequestUrl, "SpinResult/linesWon", wonLines(ids));
        startSpin(Outcome::SmallWin);
        until(SlotEvent::START_PAYLINE_ANIMATIONS);
    }
};

TEST_F(ReelsAndLinesTest, ReelsShowTheServersStopsAlsoAcrossTheEndsOfAStrip) {
    openDestination();
    const ReelModel& strips = model<ReelModel>();
    // The first two stops are the two ends of a strip, where a neighbouring row has to come from
    // the other end.
    const server::Stops stops{0, static_cast<int>(strips.strip(1).size()) - 1, 7, 1, 12};
    server().forceNextSpin(stops);
    tap("spinBtn");
    until(SlotEvent::SPIN_COMPLETED);

    for (int reel = 0; reel < REEL_COUNT; ++reel) {
        const std::vector<ReelCell> strip = strips.strip(reel);
        for (int row = 0; row < Reel::ROWS; ++row) {
            const auto symbol = reels().symbolAt({reel, row});
            ASSERT_NE(symbol, nullptr);
            // Row 1 shows the stop itself. On a strip of 30, stop 0 gives row 0 the place (0 + 0 -
            // 1 + 30) % 30 = 29. Adding the size first keeps the sum from falling below zero.
            EXPECT_EQ(symbol->index, strip[(stops[reel] + row - 1 + strip.size()) % strip.size()].index);
            // The slot stands at y 46, and its reels 2 higher.
            EXPECT_EQ(symbol->stageBounds(), (Rect{60.0 + 130 * reel, 44.0 + 333 - 130 * row, 122, 122}));
        }
    }
}

TEST_F(ReelsAndLinesTest, ReelsStopInTimeWithTheSoundsButNeverBeforeTheAnswer) {
    openDestination();
    // Without latency the first reel stops after 1100 ms. An answer that takes 1300 ms holds it
    // back until 1400. The spin completes 600 ms after the first stop, as long as four steps of
    // 150 ms between five reels.
    for (const auto& [latency, firstStop] : {std::pair(0ms, 1100), std::pair(1300ms, 1400)}) {
        game().http.latency = latency;
        startSpin(Outcome::NoWin);
        until(SlotEvent::SPIN_COMPLETED);
        const double start = timeOf(SlotEvent::START_SPIN);
        EXPECT_NEAR(timeOf(SoundEvent::SLOT_PLAY_REEL_1_STOP) - start, firstStop, 1);
        EXPECT_NEAR(timeOf(SoundEvent::SLOT_PLAY_REEL_2_STOP) - start, firstStop + 150, 1);
        EXPECT_NEAR(timeOf(SlotEvent::SPIN_COMPLETED) - start, firstStop + 600, 1);
        closePopUps();
    }
}

TEST_F(ReelsAndLinesTest, WildAnimatesWhereItIsSeenAlsoBeyondTheEndOfItsStrip) {
    openDestination();
    // Reel 5 holds a wild in its second place; the strip is cut so that this is its last.
    ReelModel strips = model<ReelModel>();
    // Cuts a copy of the strips to two places for each reel, and the model keeps its own.
    strips.reelValues.resize(2);
    reels().arrangeSymbols(slot(), strips, *reels().symbolAt({0, 0})->clipClass().domain);
    reels().startSpin();
    reels().setSpinResults({0, 0, 0, 0, 0});
    slot().setSpinResult(std::make_shared<SpinResultVO>());
    until(SlotEvent::SPIN_COMPLETED);

    const auto animateRow = [&](int row) {
        context().contextBus.send(SlotEvent::START_WILD_SYMBOL_ANIMATIONS,
                                  {key::symbolPositions = std::vector<SymbolPosition>(REEL_COUNT, {0, row})});
    };
    // With stop 0 on two places, rows 0, 1 and 2 of reel 5 show places 1, 0 and 1. The wild is
    // therefore seen twice, but row 1 has none, and animating row 0 must leave row 2 still.
    animateRow(1);
    EXPECT_EQ(timesSent(SoundEvent::SLOT_PLAY_WILD_WIN), 0);
    animateRow(0);
    EXPECT_EQ(timesSent(SoundEvent::SLOT_PLAY_WILD_WIN), 1);
    EXPECT_TRUE(reels().symbolAt({4, 0})->playing());
    EXPECT_FALSE(reels().symbolAt({4, 2})->playing());
}

TEST_F(ReelsAndLinesTest, LineButtonShowsItsLinesForAMoment) {
    openDestination();
    EXPECT_THAT(linesShown(), IsEmpty());
    tap("line2LButton");
    wait(2s);
    tap("line3RButton");
    // Lines are hidden between 2.4 s and 2.6 s after the last tap. It is now 4.4 s since the first
    // one, so the second tap has started the time anew.
    wait(2.4s);
    EXPECT_THAT(linesShown(), ElementsAre(1, 2, 3));
    wait(0.2s);
    EXPECT_THAT(linesShown(), IsEmpty());
    EXPECT_TRUE(sees("line3LButton/selectedMc"));
    EXPECT_FALSE(sees("line4LButton/selectedMc"));
}

TEST_F(ReelsAndLinesTest, ManyLinesShareTheTwoSides) {
    const Json line = Json::object({{"id", 1}, {"betLine", "22222"}, {"lineIndex", 1}});
    // All 25 entries have the same lineIndex, so the buttons can only be told apart by their place
    // in the list: 1 to 12 on the left, 13 to 25 on the right, none beyond.
    changeAnswers(&GameModel::slotDataUrl, "DestinationData/BetLines", Json::list(Json::List(25, line)));
    openDestination();
    for (int number = 1; number <= 30; ++number) {
        EXPECT_EQ(canTap(fmt::format("line{}LButton", number)), number <= 12) << number;
        EXPECT_EQ(canTap(fmt::format("line{}RButton", number)), number > 12 && number <= 25) << number;
    }
}

TEST_F(ReelsAndLinesTest, WonLinesTakeTurnsForEverAndCompleteOnce) {
    constexpr unsigned UNKNOWN_LINE = 9999;
    openDestination();
    // The lines that this shows would be hidden again in the middle of the first pass.
    tap("line9LButton");
    winLines({idOfLine(5), UNKNOWN_LINE, idOfLine(2)});

    const std::vector<unsigned> expected[] = {{5}, {2}, {}, {5}};
    // Looks at 0.9, 2.4, 3.9 and 5.4 s. Each known line has 1.5 s, so the pass completes at 3000
    // ms, and the unknown id takes no turn of its own.
    wait(0.9s);
    for (const auto& lines : expected) {
        EXPECT_EQ(linesShown(), lines);
        wait(1.5s);
    }
    wait(10s);
    EXPECT_EQ(timesSent(SlotEvent::PAYLINE_ANIMATIONS_COMPLETED), 1);
    EXPECT_NEAR(timeOf(SlotEvent::PAYLINE_ANIMATIONS_COMPLETED) - timeOf(SlotEvent::START_PAYLINE_ANIMATIONS), 3000, 1);
    EXPECT_EQ(box("winAmountTxt"), formatNumber(slot().spinResult()->coinsWon, 2));
    EXPECT_EQ(box("coinsBalanceTxt"), formatNumber(server().player().coins, 2));
}

TEST_F(ReelsAndLinesTest, OutcomeGoesOnWhenNoWonLineIsKnown) {
    openDestination();
    winLines({9999});
    // Nothing can be animated for an unknown id, so the spin's process has to complete at once and
    // not wait for a pass.
    wait(100ms);
    EXPECT_EQ(timesSent(SlotEvent::SPIN_PROCESS_COMPLETED), 1);
}

TEST_F(ReelsAndLinesTest, OnlyANewSpinEndsTheOutcomeDuringTheFirstPass) {
    const std::pair<const char*, long> taps[] = {
        {"line9LButton", 1}, {"addLineBtn", 1}, {"spinBtn", 0}, {"maxBetBtn", 0}};
    openDestination();
    server().changePlayer({.level = 30});
    for (const auto& [button, completions] : taps) {
        SCOPED_TRACE(button);
        const long before = timesSent(SlotEvent::PAYLINE_ANIMATIONS_COMPLETED);
        // A tap on a line button changes the number of lines bet, so each round starts again from
        // the full number.
        slot().linesBet = slot().maxLines;
        winLines({idOfLine(1)});
        game().http.tamper = nullptr;
        // A win in the new spin would complete a pass of its own within the 5 s below and be
        // counted here.
        if (completions == 0) server().forceNextSpin(Outcome::NoWin);
        wait(500ms);
        tap(button);
        wait(100ms);
        tap(button);
        wait(5s);
        EXPECT_EQ(timesSent(SlotEvent::PAYLINE_ANIMATIONS_COMPLETED) - before, completions);
        closePopUps();
    }
}

} // namespace
} // namespace vevizir::slot
