/*
 * Follows what happens between the last reel's stop and the next spin: which pop-ups show, in what
 * order, what is paid, and when the player may spin again. Some tests force an outcome on the test
 * server and turn the reels; others hand a made-up result to finishSpin(), which starts the chain
 * at SPIN_COMPLETED. Whole chains are played by closing pop-ups until the slot reports its status
 * as checked, and are then compared with the server's balance. Counts of sent events cover only
 * the time since they were last read, so a bare sent() clears the record before the part that
 * matters.
 */
#include "OutcomeTest.h"

#include "engine/ui/NumberFormat.h"
#include "game/kit/VTButton.h"
#include "game/model/ActorTest.h"
#include "game/outcome/SpinRules.h"

namespace vevizir::outcome {
namespace {

using server::Outcome;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ChainTest : public OutcomeTest {
protected:
    // Gives the first close button that can be tapped, trying the main one before the small one.
    // Nothing is returned while a pop-up is still building up or when it closes by itself; the
    // caller then simply looks again.
    std::optional<std::string> wayOut() const {
        for (const std::string& popUp : popUps()) {
            for (const char* button : {"/closeBtn", "/smallCloseBtn"}) {
                if (canTap(popUp + button)) return popUp + button;
            }
        }
        return {};
    }

    // Closes each pop-up that waits for the player until the chain has ended, and names all that showed.
    Names playToTheEnd() {
        // At 200 ms a look this allows 400 seconds before the chain counts as stuck.
        constexpr int MAX_LOOKS = 2000;
        Names shown;
        for (int look = 0; look < MAX_LOOKS; ++look) {
            wait(200ms);
            for (const std::string& popUp : popUps()) {
                // Names are kept in the order of first appearance. A pop-up that shows twice is
                // listed once, so the result cannot reveal a repeat.
                if (std::ranges::count(shown, popUp) == 0) shown.push_back(popUp);
            }
            // Both conditions are needed: the layer can be empty for a moment between two pop-ups
            // while the chain is still going on.
            if (slot().gameStatusChecked && popUps().empty()) return shown;
            if (const auto button = wayOut()) tap(*button);
        }
        fail("the chain does not end");
    }

    Names spinToTheEnd(Outcome outcome) {
        server().forceNextSpin(outcome);
        tap("spinBtn");
        // The status may still count as checked from the spin before. Without waiting for the
        // start, playToTheEnd() could return at its first look, before this spin has shown
        // anything.
        until(SlotEvent::START_SPIN);
        return playToTheEnd();
    }

    void expectTheServersBalance() {
        // Leaves time for running payments and counts to finish before the balance is read.
        wait(5s);
        EXPECT_DOUBLE_EQ(user().coins, server().player().coins);
        EXPECT_THAT(texts(), Contains(formatNumber(user().coins, 2)).Times(2)) << "on the profile and control bars";
        // The button has to be reachable, with nothing lying over it, and enabled as well; either
        // alone would not let the player spin.
        EXPECT_TRUE(canTap("spinBtn") && dynamic_cast<IGameButton&>(find("spinBtn")).enable());
    }
};

TEST_F(ChainTest, EachSpinGivesItsPopUpAndEndsOnTheServersBalance) {
    enterSlot();
    server().changePlayer({.level = 20}); // far from the next level
    const std::pair<Outcome, Names> spins[] = {
        {Outcome::NoWin, {}},
        {Outcome::SmallWin, {}},
        {Outcome::BigWin, {"BigWinPopUp"}},
        {Outcome::MegaWin, {"MegaWinPopUp"}},
        {Outcome::FiveInARow, {"FiveInARowPopUp"}},
    };
    // The spins share one visit, so each also proves that the one before left the slot ready. The
    // stars and badges checked after the loop are the yield of all five together.
    for (const auto& [outcome, expected] : spins) {
        SCOPED_TRACE(static_cast<int>(outcome));
        EXPECT_EQ(spinToTheEnd(outcome), expected);
        expectTheServersBalance();
    }
    EXPECT_EQ(model<DestinationModel>().selectedDestination->starsAwarded(), 3);
    EXPECT_THAT(user().badges(), testing::Not(IsEmpty()));

    const ItemList& boosters = require(model<ShoppingModel>().gameInventory, "the boosters");
    model<ShoppingModel>().selectedGameShoppingItem = boosters.at(0); // doubles a win
    EXPECT_THAT(spinToTheEnd(Outcome::MegaWin), ElementsAre("MegaWinPopUp", "BoosterWinPopUp"));
    expectTheServersBalance();
    // Tokens are compared only here, because a booster can use them up.
    EXPECT_EQ(user().tokens, server().player().tokens);
}

TEST_F(ChainTest, FreeSpinsPlayByThemselvesAndAreSummedUp) {
    enterSlot();
    server().changePlayer({.level = 20});
    server().forceNextSpin(Outcome::Scatter);
    // Forced outcomes are used up in the order given: the scatter for the paid spin, a small win
    // for the first free spin, then losses. The small win matters, since a series that won nothing
    // gets no summary. The losses keep other pop-ups and further free spins out of the series.
    server().forceNextSpin(Outcome::SmallWin);
    for (int spin = 0; spin < 30; ++spin) server().forceNextSpin(Outcome::NoWin);

    tap("spinBtn");
    until(SlotEvent::SCATTER_SYMBOL_ANIMATIONS_COMPLETED);
    // Read before the first free spin starts, while the number is still the full grant.
    const unsigned granted = server().player().freeSpins;
    wait(1s);
    EXPECT_EQ(text("freeSpinsTxt"), std::to_string(granted));

    EXPECT_THAT(playToTheEnd(), ElementsAre("FreeSpinsPopUp", "FreeSpinResultsPopUp"));
    // The paid spin counts too: with 10 free spins granted, the slot would have counted 11.
    EXPECT_EQ(slot().cumulativeSpins, 1 + granted);
    expectTheServersBalance();
}

TEST_F(ChainTest, StatusLevelDestinationAndWinComeInThisOrder) {
    enterSlot();
    // The player starts one level below what destination 2 requires, so a single spin brings the
    // level, the destination and the new status together. If it requires level 10, the player
    // starts at 9.
    const unsigned parisLevel = model<DestinationModel>().getDestinationById(2)->requiredLevel;
    server().changePlayer({.level = parisLevel - 1});
    server().changePlayer({.oneSpinBeforeLevelUp = true, .oneSpinBeforeUpgrade = true});

    // One spin sets off all four pop-ups, and the exact list also rules out an extra one in
    // between.
    EXPECT_THAT(spinToTheEnd(Outcome::BigWin),
                ElementsAre("FFPUpgradePopUpView", "NewLevelPopUp", "UnlockedDestinationPopUp", "BigWinPopUp"));
    EXPECT_EQ(user().currentLevel->levelIndex, parisLevel);
    EXPECT_EQ(model<DestinationModel>().getDestinationById(2)->status, DestinationStatus::ENABLE);
    expectTheServersBalance();
}

TEST_F(ChainTest, ClosingTheLevelUpSaleGoesOnButClosingAnotherSaleDoesNot) {
    enterSlot();
    server().changePlayer({.level = 40});
    server().changePlayer({.oneSpinBeforeLevelUp = true});
    EXPECT_THAT(spinToTheEnd(Outcome::BigWin), ElementsAre("NewLevelPopUp", testing::HasSubstr("Sale"), "BigWinPopUp"));

    // Empties the record, so that only what follows from the hide event is counted. The chain is
    // over by now, and closing a sale outside it must not start the check of the results again.
    sent();
    context().moduleBus.send(ClientEvent::HIDE_CURRENCY_SALE_POPUP);
    EXPECT_EQ(timesSent(SlotEvent::CHECK_SPIN_RESULTS), 0);
}

// The spin's result carries a balance worked out before the purchase. Taking it over as it stands
// when the chain goes on would wipe out the coins just bought.
TEST_F(ChainTest, CoinsBoughtInTheLevelUpSaleOutlastTheSpinsOwnBalance) {
    game().device.localStore->script.purchase = device::Outcome::accepted;
    enterSlot();
    server().changePlayer({.level = 40});
    server().changePlayer({.oneSpinBeforeLevelUp = true});
    server().forceNextSpin(Outcome::SmallWin);
    tap("spinBtn");
    // The pop-ups are tapped one at a time here because playToTheEnd() would close the sale
    // instead of buying.
    waitFor([&] { return canTap("NewLevelPopUp/closeBtn"); });
    tap("NewLevelPopUp/closeBtn");
    const double beforeTheSale = server().player().coins;
    waitFor([&] { return canTap("CurrencySalePopUpView/buyBtn"); });
    tap("CurrencySalePopUpView/buyBtn");
    until(SlotEvent::START_PAYLINE_ANIMATIONS);

    // Makes sure that the purchase went through; otherwise equal balances would prove nothing.
    EXPECT_GT(server().player().coins, beforeTheSale);
    expectTheServersBalance();
}

TEST_F(ChainTest, NoSpinStartsBeneathTheSummaryOfASeries) {
    enterSlot();
    SpinResultVO lastFreeSpin = win(1);
    // A series of 8 spins that won 500 coins in all, long enough and rich enough for a summary.
    lastFreeSpin.freeSpinResults = {{500, 8}};
    finishSpin(lastFreeSpin);
    wait(1400ms); // just before the end of its line
    // The tap falls in the gap between the win's line and the summary. The request may be made,
    // but it must not lead to a spin once the summary is up.
    tap("spinBtn");
    wait(1s);

    EXPECT_THAT(popUps(), ElementsAre("FreeSpinResultsPopUp"));
    EXPECT_EQ(timesSent(SlotEvent::START_SPIN), 0);
}

// Amounts are multiples of the total bet. A big win's pop-up needs more than 2 bets and a mega
// win's more than 4, so exactly 2 gives none and exactly 4 is still big. Five symbols take
// precedence whatever the amount. The sound goes by the amount alone and changes at 2 itself: a
// win of 1 bet with five symbols keeps the ordinary sound.
TEST_F(ChainTest, AWinIsClassedByItsLinesAndItsMultipleOfTheBet) {
    enterSlot();
    struct Case {
        double bets;
        unsigned symbols;
        Names popUps;
        Names stories;
        EventType sound;
    };
    const Case cases[] = {
        {1.9, 3, {}, {}, SoundEvent::SLOT_PLAY_WIN},
        {2, 3, {}, {}, SoundEvent::SLOT_PLAY_BIG_WIN},
        {2.1, 4, {"BigWinPopUp"}, {"big_win"}, SoundEvent::SLOT_PLAY_BIG_WIN},
        {4, 4, {"BigWinPopUp"}, {"big_win"}, SoundEvent::SLOT_PLAY_BIG_WIN},
        {4.1, 4, {"MegaWinPopUp"}, {"mega_win"}, SoundEvent::SLOT_PLAY_BIG_WIN},
        {9, 5, {"FiveInARowPopUp"}, {"five_in_a_row"}, SoundEvent::SLOT_PLAY_BIG_WIN},
        {1, 5, {"FiveInARowPopUp"}, {"five_in_a_row"}, SoundEvent::SLOT_PLAY_WIN},
    };
    Names stories;
    // Declared after the list it fills, so the listener is gone before the list is.
    Owner network;
    network.listen(context().contextBus.dispatcher(), SocialEvent::POST_FB_ACTION,
                   [&](const Event& story) { stories.push_back(story[key::fbObjectType]); });

    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.bets);
        finishSpin(win(expected.bets * slot().totalBet(), expected.symbols));
        EXPECT_EQ(popUps(), expected.popUps);
        closePopUps();
        // Taking the stories out leaves the list empty for the next case.
        EXPECT_EQ(std::exchange(stories, {}), expected.stories);
        EXPECT_EQ(timesSent(expected.sound), 1);
    }
}

TEST_F(ChainTest, WhatCannotBeShownIsPassedOver) {
    enterSlot();
    // Builds a losing result with one thing altered, so each case has a single reason to show
    // something.
    const auto changed = [this](auto change) {
        SpinResultVO result = loss();
        change(result);
        return result;
    };
    // Each result asks for something that cannot be presented: a level or destination the player
    // already has, an id that is not listed, bonus symbols without game data, only 3 free spins,
    // or a series worth 0 coins.
    const std::pair<const char*, SpinResultVO> results[] = {
        {"the level already held", levelUp(user().currentLevel->levelIndex)},
        {"an unlisted destination", changed([](auto& result) { result.unlockedDestination = {{.id = 99}}; })},
        {"an open destination", changed([](auto& result) { result.unlockedDestination = {{.id = 1}}; })},
        {"bonus symbols without a game", changed([](auto& result) {
             result.bonus = {{0, 0}, {1, 0}, {2, 0}};
         })},
        {"a short series", changed([](auto& result) {
             result.freeSpinResults = {{500, 3}};
         })},
        {"a series that won nothing", changed([](auto& result) {
             result.freeSpinResults = {{0, 4}};
         })},
    };
    for (const auto& [what, result] : results) {
        finishSpin(result);
        EXPECT_THAT(popUps(), IsEmpty()) << what;
        // Passing over a step must still hand on to the next one. Exactly one completion shows
        // that the chain neither stops there nor runs twice.
        EXPECT_EQ(timesSent(SlotEvent::SPIN_PROCESS_COMPLETED), 1) << what;
    }

    // A level-up with no sale to offer still shows the level and then goes on.
    user().levelUpCurrencySale = nullptr;
    finishSpin(levelUp(3));
    EXPECT_THAT(playToTheEnd(), ElementsAre("NewLevelPopUp"));
}

TEST_F(ChainTest, TheBonusGameComesBeforeTheFreeSpins) {
    enterSlot();
    server().forceNextSpin(Outcome::Bonus);
    tap("spinBtn");
    until(SlotEvent::BONUS_SYMBOL_ANIMATIONS_COMPLETED);
    // Added by hand once the server's result is in and before the chain moves on, so that one spin
    // has both a bonus game and three scatter symbols.
    slot().spinResult()->scatter = {{0, 0}, {2, 1}, {4, 2}};
    overhear({ClientEvent::LOAD_BONUS_GAME_MODULE});

    // The bonus pop-up closes by itself about 4 seconds in: it is there at 3.9 and gone at 4.1.
    // The game module is asked for once, and the scatter has to wait until the bonus game reports
    // that it is completed.
    wait(3900ms);
    EXPECT_THAT(popUps(), ElementsAre("BonusGamePopUp"));
    wait(200ms);
    EXPECT_THAT(popUps(), IsEmpty());
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0][key::betAmount], slot().betPerLine());
    EXPECT_EQ(timesSent(SlotEvent::START_SCATTER_SYMBOL_ANIMATIONS), 0);

    context().contextBus.send(SlotEvent::BONUS_GAME_COMPLETED);
    EXPECT_EQ(timesSent(SlotEvent::START_SCATTER_SYMBOL_ANIMATIONS), 1);
}

TEST_F(ChainTest, LeavingBetweenFreeSpinsCancelsTheNextOneAndUnmapsTheChain) {
    enterSlot();
    SpinResultVO result = loss();
    result.freeSpins = 3;
    finishSpin(result);
    tap("backToLobbyButton");
    // Long enough for the pause before the next free spin to run out, had it not been cancelled.
    wait(3s);
    EXPECT_EQ(timesSent(SlotEvent::REQUEST_SPIN), 0);

    // The count above emptied the record. Only the event itself may show up now; anything else
    // would mean that a step of the chain still answers after the slot was left.
    context().contextBus.send(SlotEvent::SPIN_COMPLETED);
    EXPECT_THAT(sent(), ElementsAre(SlotEvent::SPIN_COMPLETED.value));
}

TEST_F(ChainTest, AStarIsAwardedOnceAndThePrizeIsPaid) {
    enterSlot();
    // The mega win star is listened for as well, so that the count of three events also shows it
    // was not awarded.
    overhear({SlotEvent::AWARD_BIG_WIN_STAR, SlotEvent::AWARD_MEGA_WIN_STAR, SlotEvent::AWARD_SCATTER_STAR,
              SlotEvent::AWARD_STARS_PRIZE});
    const double coins = user().coins;
    SpinResultVO result = loss();
    *result.starsData = {.bigWinStar = true, .scatterStar = true};
    finishSpin(result);
    wait(1s);
    // The second result repeats both stars and adds the prize. The stars are already held, so the
    // prize is the only new event.
    result.starsData->slotStarsPrize = 5000;
    finishSpin(result);
    context().contextBus.send(SlotEvent::CHECK_GAME_STATUS); // must not pay again

    ASSERT_EQ(heard.size(), 3);
    EXPECT_EQ(heard[0].type, SlotEvent::AWARD_BIG_WIN_STAR);
    EXPECT_EQ(heard[1].type, SlotEvent::AWARD_SCATTER_STAR);
    EXPECT_EQ(heard[2][key::prize], 5000);
    // Both results carry the old balance, so the 5000 on top is the prize paid exactly once.
    EXPECT_EQ(user().coins, coins + 5000);

    wait(1s);
    // Two stars are lit, and the one left over, for the mega win, stays empty.
    const auto look = [this](const char* star) { return dynamic_cast<Clip&>(find(star)).currentLabel(); };
    EXPECT_EQ(look("HUDHolder/star1Mc"), "enable");
    EXPECT_EQ(look("HUDHolder/star2Mc"), "enable");
    EXPECT_EQ(look("HUDHolder/star3Mc"), "empty");
}

TEST_F(ChainTest, ANewPlayerIsGuidedAfterTheFirstThirdAndFifthSpin) {
    enterSlot();
    // enterSlot() turns this off, so it has to be set afterwards.
    user().firstTimer = true;
    overhear({ClientEvent::SHOW_MAX_BET_TUTORIAL, ClientEvent::CHECK_LIKE, ClientEvent::SHOW_BOOSTERS_TUTORIAL});
    Names guidance;
    // The count is set by hand rather than spun up. Going on to 12 shows that none of the three
    // hints comes back and that no other spin brings one.
    for (unsigned spin = 1; spin <= 12; ++spin) {
        slot().cumulativeSpins = spin;
        finishSpin(loss());
        for (const Event& event : std::exchange(heard, {})) {
            guidance.push_back(fmt::format("{} {}", spin, event.type.value));
        }
    }
    EXPECT_THAT(guidance, ElementsAre("1 tutorial_show_max_bet", "3 check_like", "5 tutorial_show_boosters"));
}

TEST_F(ChainTest, EmptyPursesAreMentionedOnlyWhenNothingMoreIsToCome) {
    enterSlot();
    overhear({ClientEvent::SHOW_OUT_OF_COINS_POP_UP, ClientEvent::SHOW_OUT_OF_TOKENS_POP_UP});
    // The purses have to be emptied before loss() is called, since it copies the current balance
    // into the result.
    user().coins = user().tokens = 0;
    slot().showOutOfTokensPopUp = true;

    SpinResultVO withFreeSpins = loss();
    // One free spin is still to come and could win something, so neither purse is mentioned yet.
    withFreeSpins.freeSpins = 1;
    finishSpin(withFreeSpins);
    EXPECT_THAT(heard, IsEmpty());

    finishSpin(loss());
    // Both are mentioned, and the request for the tokens pop-up is used up with it. That is why
    // the next loss brings only the coins.
    EXPECT_EQ(std::exchange(heard, {}).size(), 2);

    finishSpin(loss()); // no booster has taken the last tokens this time
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].type, ClientEvent::SHOW_OUT_OF_COINS_POP_UP);
}

// The scatter is found although its type is written with a capital, and the wild's 99 is never
// used. 7.9 is cut to 7 spins. Fewer than three or more than five symbols give none, and so does a
// pay table without a scatter.
TEST(SpinRulesTest, FreeSpinsComeFromTheScatterOfThePayTable) {
    const auto wild = std::make_shared<ReelSymbolVO>(ReelSymbolVO{.symbolType = "wild", .value3Min = 99});
    const auto scatter = std::make_shared<ReelSymbolVO>(
        ReelSymbolVO{.symbolType = "Scatter", .value3Min = 7.9, .value4Min = 12, .value5Min = 20});

    const unsigned byCount[] = {0, 0, 0, 7, 12, 20, 0};
    for (std::size_t count = 0; count < std::size(byCount); ++count) {
        EXPECT_EQ(freeSpinsWon({wild, scatter}, count), byCount[count]) << count;
    }
    EXPECT_EQ(freeSpinsWon({wild}, 3), 0);
}

class ClosingChecksTest : public ActorTest<SlotModel> {};

// The end of a spin's outcome and the next spin request both make them; they must agree on when.
TEST_F(ClosingChecksTest, AreMadeOnceASpinAndTheBoostersTutorialOnlyForSpinsByHand) {
    struct Case {
        const char* state;
        // Changes the one thing that sets a case apart; the loop first prepares a slot for which
        // everything is due.
        void (*set)(SlotModel&);
        bool made, tutorial, stars;
    };
    // Only a status that is checked already stops the checks altogether. A spin not made by hand,
    // or one short of the booster count, loses just the tutorial; a missing result loses just the
    // look at the stars.
    const Case cases[] = {
        {"played by hand", [](SlotModel&) {}, true, true, true},
        {"checked already", [](SlotModel& slot) { slot.gameStatusChecked = true; }, false, false, false},
        {"not due yet", [](SlotModel& slot) { --slot.cumulativeSpins; }, true, false, true},
        {"a free spin", [](SlotModel& slot) { slot.freeSpin = true; }, true, false, true},
        {"an automatic spin", [](SlotModel& slot) { slot.autoSpin = true; }, true, false, true},
        {"free spins of an earlier visit", [](SlotModel& slot) { slot.pendingFreeSpins = 3; }, true, false, true},
        {"no result yet", [](SlotModel& slot) { slot.setSpinResult(nullptr); }, true, true, false},
    };
    Owner ear;
    int tutorials = 0, starChecks = 0;
    ear.listen(context->moduleBus.dispatcher(), ClientEvent::SHOW_BOOSTERS_TUTORIAL, [&] { ++tutorials; });
    ear.listen(context->contextBus.dispatcher(), SlotEvent::CHECK_STAR_AWARDS, [&] { ++starChecks; });
    for (const Case& test : cases) {
        SCOPED_TRACE(test.state);
        // A fresh model for each case, as the checks leave their mark on it.
        const std::shared_ptr<SlotModel> held = context->injector.make<SlotModel>();
        SlotModel& slot = *held;
        slot.name = "Paris";
        // Puts the slot exactly on the spin at which the boosters tutorial is due.
        slot.cumulativeSpins = slot.boosterSpinCheck;
        slot.setSpinResult(std::make_shared<SpinResultVO>());
        test.set(slot);
        tutorials = starChecks = 0;

        EXPECT_EQ(makeClosingChecks(slot, false, context->moduleBus, context->contextBus), test.made);
        EXPECT_EQ(tutorials, test.tutorial);
        EXPECT_EQ(starChecks, test.stars);
        // A second call has to refuse and send nothing, so the sum of both counts stays as it was.
        EXPECT_FALSE(makeClosingChecks(slot, false, context->moduleBus, context->contextBus));
        EXPECT_EQ(tutorials + starChecks, test.tutorial + test.stars);
    }
}

} // namespace
} // namespace vevizir::outcome
