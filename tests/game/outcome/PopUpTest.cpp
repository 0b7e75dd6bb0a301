/*
 * Tests the pop-ups of a spin's outcome one by one: what they show and when, which buttons work,
 * what is posted or tracked, and when the coins reach the player. Most are brought up by a made-up
 * result that goes through the chain; two tests call theirs up directly. The timings are checked
 * just before and just after a change, so altering an animation's length means altering the waits
 * here. Posts and tracking events gather in `heard`, and reading them through sharing() empties
 * it.
 */
#include "OutcomeTest.h"

#include "engine/ui/PopUpLayer.h"
#include "game/outcome/popup/FiveInARowPopUp.h"

namespace vevizir::outcome {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopUpTest : public OutcomeTest {
protected:
    void overhearSharing() { overhear({SocialEvent::SHARE_ACHIEVEMENT, ClientEvent::CLIENT_TRACK_EVENT}); }

    // What was posted and tracked since last asked, in short.
    Names sharing() {
        // A post has no action and is written as "post"; a tracking event has its prefix cut off.
        // A shared mega win thus gives "post mega_win" and then "share_achievement mega_win".
        Names lines;
        for (const Event& event : std::exchange(heard, {})) {
            const std::string action = replaceFirst(event.get(key::action, "post"), "tracking_action_", "");
            lines.push_back(action + " " + event.get(key::shareType, event.get(key::label)));
        }
        return lines;
    }

    // Shows a result's pop-up until its buttons are there.
    void present(const SpinResultVO& result) {
        finishSpin(result);
        // Longer than the 9 seconds after which the slowest buttons tested below are ready.
        wait(10s);
    }

    SpinResultVO series() {
        SpinResultVO result = loss();
        result.freeSpinResults = {{1250, 12}};
        return result;
    }

    // The destination comes with a win of 1 coin, so there is also something to pay when the
    // pop-up is left.
    SpinResultVO unlock(int id) {
        SpinResultVO result = win(1);
        result.unlockedDestination = {{id, "Somewhere", "no address", "share.png"}};
        return result;
    }
};

TEST_F(PopUpTest, ABigWinCountsUpAndIsPaidWhenItGoes) {
    enterSlot();
    for (const auto& [coins, shown] : {std::pair{100.0, "$100.00"}, {100.5, "$101"}}) {
        const double before = user().coins;
        // Calls the pop-up up directly, so the amounts need not be large enough to be classed as a
        // big win.
        receive(win(coins));
        context().contextBus.send(SlotEvent::SHOW_BIG_WIN_POP_UP);
        wait(2500ms);
        // About halfway through the count. The dollar sign is cut off first, and the tolerance of
        // 1 also covers half of 100.5.
        EXPECT_NEAR(textToNumber(text("BigWin/coinsWonTxt").substr(1)), 50, 1);
        wait(3400ms);
        EXPECT_EQ(text("BigWin/coinsWonTxt"), shown);
        // At 5.9 seconds the full amount is shown but not yet paid. At 6.1 the pop-up has gone and
        // the coins are there.
        EXPECT_EQ(user().coins, before);
        wait(200ms);
        EXPECT_THAT(popUps(), IsEmpty());
        EXPECT_EQ(user().coins, before + coins);
    }
}

TEST_F(PopUpTest, ABigWinAndTheOverlayMakeWayForASpinAndForTheSlotsClosing) {
    enterSlot();
    // Closing comes second because it ends the slot that the first round still needs.
    for (const bool closing : {false, true}) {
        slot().spinBooster = booster("win_by_2");
        finishSpin(win(3 * slot().totalBet()));
        EXPECT_THAT(popUps(), ElementsAre("BigWinPopUp", "BoosterWinPopUp"));

        if (closing) context().moduleBus.send(SlotEvent::CLOSE_SLOT);
        else context().contextBus.send(SlotEvent::REQUEST_SPIN);
        // Only the win pop-ups have to go; others may be up by then. The pay lines must not start
        // either, as the player has already moved on.
        EXPECT_THAT(popUps(), testing::Each(testing::Not(testing::EndsWith("WinPopUp"))));
        EXPECT_EQ(timesSent(SlotEvent::SHOW_PAYLINE_ANIMATIONS), 0);
    }
}

TEST_F(PopUpTest, TheOverlayFollowsTheBoosterOfTheSpinAndHoldsNothingUp) {
    enterSlot();
    model<ShoppingModel>().selectedGameShoppingItem = booster("win_by_2");
    // The shop's selection would double a win, but this spin was sent with no booster or with one
    // for free spins. Neither may bring up the overlay.
    for (const auto& sentWithTheSpin : {std::shared_ptr<ItemVO>(), booster("2_free_spins")}) {
        slot().spinBooster = sentWithTheSpin;
        finishSpin(win(1));
        EXPECT_THAT(popUps(), IsEmpty());
    }

    slot().spinBooster = booster("win_by_4");
    // Clears the events of the spins above, so that the pay lines are counted for this one alone.
    sent();
    finishSpin(win(1));
    wait(1500ms);
    // The win already includes the booster: 1 coin at four times is 0.25 without it, and 1000
    // coins below give 250.
    EXPECT_EQ(text("winNoBoosterTxt"), "$0.25");
    EXPECT_EQ(text("boosterWinTxt"), "= $1.00");
    EXPECT_EQ(dynamic_cast<Clip&>(find("BoosterWin/boosterItems")).currentLabel(), "win_by_4");
    // The overlay lets taps through and the pay lines start beneath it, so it delays nothing.
    EXPECT_TRUE(canTap("spinBtn"));
    EXPECT_FALSE(canTap("BoosterWin"));
    EXPECT_EQ(timesSent(SlotEvent::START_PAYLINE_ANIMATIONS), 1);

    finishSpin(win(1000));
    wait(5s); // the first overlay has gone
    // The first overlay began 6.5 seconds ago and the second 5. Finding the second one's text
    // shows that the end of the first did not take it away too.
    EXPECT_EQ(text("winNoBoosterTxt"), "$250");
    wait(1100ms);
    EXPECT_THAT(popUps(), ElementsAre("MegaWinPopUp"));
}

TEST_F(PopUpTest, TheButtonsOfTheLargeWinsWaitForTheCount) {
    enterSlot(Login::facebook);
    // The buttons are out of reach 0.1 seconds before the given time and within reach 0.6 seconds
    // after it. A five in a row takes longer than a mega win.
    for (const auto& [symbols, ready] : {std::pair{4U, 7800ms}, {5U, 9000ms}}) {
        finishSpin(win(1234.5, symbols));
        const std::string popUp = popUps().at(0);
        wait(ready - 100ms);
        for (const char* control : {"/closeBtn", "/shareBtn", "/shareCheckBox"}) EXPECT_FALSE(canTap(popUp + control));
        wait(700ms);
        for (const char* control : {"/closeBtn", "/shareBtn", "/shareCheckBox"}) EXPECT_TRUE(canTap(popUp + control));
        EXPECT_EQ(text(popUp + "/coinsWonTxt"), "$1,235");
        tap(popUp + "/closeBtn");
        EXPECT_EQ(timesSent(SlotEvent::START_PAYLINE_ANIMATIONS), 1);
    }
}

TEST_F(PopUpTest, EachPostCarriesWhatItsTextNeeds) {
    enterSlot(Login::facebook);
    overhear({SocialEvent::SHARE_ACHIEVEMENT});
    // Takes the first post after the tap and empties the list; if nothing was posted, at() throws
    // and the test fails.
    const auto share = [this](const SpinResultVO& result, std::string_view button) {
        present(result);
        tap(popUps().at(0) + "/" + std::string(button));
        return std::exchange(heard, {}).at(0);
    };

    const Event mega = share(win(1234.5), "shareBtn");
    // The post keeps the cents, while the pop-up itself rounds the same win to $1,235.
    EXPECT_EQ(mega[key::coinsWonText], "$1,234.50");
    EXPECT_EQ(mega[key::destinationName], slot().name);
    EXPECT_EQ(mega[key::megaWinFacebookShareAssetLocation], slot().megaWinFacebookShareAssetLocation);

    const Event five = share(win(1, 5), "shareBtn");
    EXPECT_EQ(five[key::shareType], "five_in_a_row");
    EXPECT_EQ(five[key::fiveInARowFacebookShareAssetLocation], slot().fiveInARowFacebookShareAssetLocation);

    // On the summary of a series the close button is the main button, and so it is the one that
    // posts.
    const Event summary = share(series(), "closeBtn");
    EXPECT_EQ(summary[key::coinsWonText], "$1,250.00");
    EXPECT_EQ(summary[key::spinsWon], 12);

    // Set before levelUp() is called, which copies the xp into the result. The post then gives it
    // as whole miles.
    user().xp = 12345.4;
    const Event level = share(levelUp(2), "shareBtn");
    EXPECT_EQ(level[key::newLevel], "2");
    EXPECT_EQ(level[key::milesTraveled], "12,345");
}

TEST_F(PopUpTest, TheBoxDecidesWhetherTheMainButtonPosts) {
    enterSlot(Login::facebook);
    overhearSharing();
    struct Case {
        SpinResultVO result;
        Names taps;
        Names expected;
    };
    // The box starts out ticked: one tap on it stops the post, and two bring it back. Leaving by
    // the close button is tracked as a refusal, but taking the main button with the box empty is
    // not, nor is the small close button of a summary.
    const Case cases[] = {
        {win(500), {"shareBtn"}, {"post mega_win", "share_achievement mega_win"}},
        {win(500), {"shareCheckBox", "shareBtn"}, {}},
        {win(500), {"shareCheckBox", "shareCheckBox", "shareBtn"}, {"post mega_win", "share_achievement mega_win"}},
        {win(500), {"closeBtn"}, {"close_share_window mega_win"}},
        {series(), {"smallCloseBtn"}, {}},
        {unlock(2), {"closeBtn"}, {"close_share_window unlocked_destination"}},
    };
    for (const auto& [result, taps, expected] : cases) {
        present(result);
        const std::string popUp = popUps().at(0);
        for (const std::string& part : taps) tap(popUp + "/" + part);
        EXPECT_EQ(sharing(), expected) << popUp << " " << taps.size();
        EXPECT_THAT(popUps(), IsEmpty());
    }
}

TEST_F(PopUpTest, AGuestHasNoBoxAndPostsNothing) {
    enterSlot();
    overhearSharing();
    for (const SpinResultVO& result : {win(500), win(500, 5), levelUp(2)}) {
        present(result);
        EXPECT_FALSE(sees("shareCheckBox") || sees("shareCheckBoxBkg"));
        // The button is still there for a guest, but all it does is close the pop-up.
        tap("shareBtn");
        EXPECT_THAT(sharing(), IsEmpty());
        EXPECT_THAT(popUps(), IsEmpty());
    }
}

TEST_F(PopUpTest, ANewLevelIsCreditedAtOnceAndCountedUpLater) {
    enterSlot();
    const double coins = user().coins;
    finishSpin(levelUp(7, 2500));
    // Paid before anything is counted: at 1.2 seconds the pop-up still shows a bonus of 0, and at
    // 2.8 the full 2,500.
    EXPECT_EQ(user().coins, coins + 2500);

    wait(1200ms);
    EXPECT_EQ(text("newLevelTxt"), "7");
    EXPECT_EQ(text("levelUpBonusTxt"), "0");
    EXPECT_EQ(timesSent(SoundEvent::SLOT_LEVEL_UP), 1);
    wait(1600ms);
    EXPECT_EQ(text("levelUpBonusTxt"), "2,500");
    EXPECT_EQ(timesSent(SoundEvent::DAILY_BONUS), 1);
}

TEST_F(PopUpTest, PlayNowPaysTheSpinAndTravels) {
    enterSlot(Login::facebook);
    server().changePlayer({.level = 20});
    const SpinResultVO result = unlock(2);
    present(result);
    // Started only after the pop-up is up, so that just the events caused by the tap are
    // collected.
    overhearSharing();
    double coinsOnLeaving = 0;
    Owner shell;
    // Notes the balance at the moment the slot closes. The spin has to be paid by then, as the
    // chain that would otherwise pay it is cut off.
    shell.listen(context().moduleBus.dispatcher(), SlotEvent::CLOSE_SLOT, [&] { coinsOnLeaving = user().coins; });

    tap("playNowBtn");
    EXPECT_EQ(coinsOnLeaving, result.userCoinsAfterSpin);
    // Travelling may track more than this, so only these three are required.
    EXPECT_THAT(sharing(), testing::IsSupersetOf({"post unlocked_destination", "share_achievement unlocked_destination",
                                                  "close_share_window unlocked_destination_play_destination"}));
    until(SlotEvent::SLOT_READY);
    EXPECT_EQ(slot().name, "Paris");
    EXPECT_THAT(popUps(), IsEmpty());
    // The chain of the slot left behind must not carry on in the new one.
    EXPECT_EQ(timesSent(SlotEvent::CHECK_SPIN_RESULTS), 0);
}

TEST_F(PopUpTest, TheJackpotPopUpClosesIntoThePayLines) {
    enterSlot();
    slot().setSpinResult(std::make_shared<SpinResultVO>(win(500, 5)));
    // The pop-up is put on the layer and given its mediator by hand instead of through the chain.
    // The result is set first, so that the win is there for the pay lines.
    const auto jackpot = std::make_shared<JackpotPopUp>("");
    PopUpLayer::addPopUp(jackpot);
    context().mediatorMap.createMediator(*jackpot);
    wait(10s);

    tap("JackpotPopUp/closeBtn");
    EXPECT_THAT(sent(), testing::IsSupersetOf(
                            {SlotEvent::HIDE_JACKPOT_POP_UP.value, SlotEvent::START_PAYLINE_ANIMATIONS.value}));
    EXPECT_THAT(popUps(), IsEmpty());
}

} // namespace
} // namespace vevizir::outcome
