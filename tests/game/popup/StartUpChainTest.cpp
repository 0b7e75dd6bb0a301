/*
 * Runs the chain of pop-ups that greets a player after login and checks which appear, in what
 * order, and that the chain reports its end once. Most tests log in quietly, which removes the
 * reasons for a greeting, then give back the ones they need before the chain starts. That order
 * matters: the chain begins only when time moves on, so changes must be made before the first
 * until. One test leaves the player data to the server instead.
 */
#include "game/popup/PopUpTest.h"

namespace vevizir::popup {
namespace {

// A quiet player with something changed, and the pop-ups that then greet them.
struct Greeting {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*prepare)(UserModel&);
    std::vector<std::string> popUps;
};

void givePromotion(UserModel& user) {
    user.promotion = std::make_shared<PromotionVO>(PromotionVO{.bonusCoins = 100});
}

// The warning needs one day left and too few miles. Two days, or 99999999 miles, are enough to
// silence it, as the table shows.
void putStatusAtRisk(UserModel& user) {
    user.frequentFlyerStatus = "silver";
    user.frequentFlyerDaysRemaining = "1";
    user.frequentFlyerCumulativeMiles = "1";
}

void giveEveryReason(UserModel& user) {
    user.dailyBonus = 100;
    givePromotion(user);
    user.freeGifts.push_back(std::make_shared<FreeGiftItemVO>());
    user.freeGifts.back()->status = "new";
    user.newDestinationViewed = false;
    putStatusAtRisk(user);
    // Both balances are empty, yet the table expects only the pop-up about coins, which takes the
    // place of the one about tokens.
    user.coins = user.tokens = 0;
}

// A quiet player is at level 2 with 1200 coins and 5 tokens, and each row changes something from
// there. The sale comes from level four on, or below 500 coins once past level one: 499 coins
// bring it, 500 do not, and 1 coin at level one does not. A newcomer also gets no gifts and no new
// destination.
const Greeting GREETINGS[] = {
    {"NothingToSay", [](UserModel&) {}, {}},
    {"EveryReason",
     giveEveryReason,
     {"DailyBonusPopUpView", "NewPromotionPopUpView", "CollectGiftsPopUpView", "NewDestinationPopUpView",
      "FFPDowngradePopUpView", "RunOutOfCoinsPopUpView", "CurrencySalePopUpView"}},
    {"EveryReasonOfANewcomer",
     [](UserModel& user) {
         giveEveryReason(user);
         user.firstTimer = true;
         user.currentLevel->levelIndex = 1;
     },
     {"WelcomePopUpView", "DailyBonusPopUpView", "NewPromotionPopUpView", "FFPDowngradePopUpView",
      "RunOutOfCoinsPopUpView"}},
    {"ExpiredPromotion",
     [](UserModel& user) {
         givePromotion(user);
         user.promoExpired = true;
     },
     {"GenericMessagePopUpView"}},
    {"NoTokens", [](UserModel& user) { user.tokens = 0; }, {"RunOutOfTokensPopUpView"}},
    {"JustEnoughCoins", [](UserModel& user) { user.coins = 500; }, {}},
    {"FewCoins", [](UserModel& user) { user.coins = 499; }, {"CurrencySalePopUpView"}},
    {"FewCoinsOnTheFirstLevel",
     [](UserModel& user) {
         user.coins = 1;
         user.currentLevel->levelIndex = 1;
     },
     {}},
    {"ThirdLevel", [](UserModel& user) { user.currentLevel->levelIndex = 3; }, {}},
    {"FourthLevel", [](UserModel& user) { user.currentLevel->levelIndex = 4; }, {"CurrencySalePopUpView"}},
    {"TwoDaysToKeepTheStatus",
     [](UserModel& user) {
         putStatusAtRisk(user);
         user.frequentFlyerDaysRemaining = "2";
     },
     {}},
    {"EnoughMilesToKeepTheStatus",
     [](UserModel& user) {
         putStatusAtRisk(user);
         user.frequentFlyerCumulativeMiles = "99999999";
     },
     {}},
    {"UnknownStatus",
     [](UserModel& user) {
         putStatusAtRisk(user);
         // A status without a record brings no warning, and the daily bonus shows that the chain
         // still runs.
         user.frequentFlyerStatus = "stowaway";
         user.dailyBonus = 100;
     },
     {"DailyBonusPopUpView"}},
};

class StartUpChain : public PopUpTest {
protected:
    // The release alone greets nobody: the player must also not have viewed the destination yet,
    // which a quiet login rules out.
    void releaseDestination() { model<DestinationModel>().getDestinationByIndex(1)->newRelease = true; }

    void leaveTopPopUp() {
        // At least one pop-up must be open, since back on an empty list is undefined.
        const std::string popUp = popUps().back();
        for (const char* button : {"/noThanksButton", "/closeBtn", "/SmallCloseButton"}) {
            if (canTap(popUp + button)) return tap(popUp + button);
        }
        // A pop-up without a usable button is expected to leave by itself within five seconds.
        waitFor([&] { return popUps() != std::vector{popUp}; }, 5s);
    }

    // Leaves each pop-up of the chain in turn, and gives their names.
    std::vector<std::string> goThroughChain() {
        until(ClientEvent::CHECK_FIRST_TIMER);
        std::vector<std::string> shown;
        // Two seconds let the next pop-up appear and its buttons become usable. An empty screen
        // after that ends the loop, and the limit of ten stops a chain that repeats itself.
        for (wait(2s); !popUps().empty() && shown.size() < 10; wait(2s)) {
            EXPECT_EQ(popUps().size(), 1u);
            shown.push_back(popUps().back());
            leaveTopPopUp();
        }
        expectSentInOrder({ClientEvent::ALL_STARTUP_POP_UPS_CHECKED});
        return shown;
    }
};

class StartUpOrder : public StartUpChain, public testing::WithParamInterface<Greeting> {};

TEST_P(StartUpOrder, ShowsOnePopUpAtATimeAndEnds) {
    logInQuietly();
    releaseDestination();
    GetParam().prepare(user());
    EXPECT_EQ(goThroughChain(), GetParam().popUps);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Players, StartUpOrder, testing::ValuesIn(GREETINGS),
                         [](const auto& info) { return info.param.name; });

TEST_F(StartUpChain, TheServersPlayerDataAloneSetItGoing) {
    // Here the data stays as the server sent it, so a new player is greeted by the welcome alone.
    logIn(Login::facebook);
    EXPECT_THAT(goThroughChain(), ElementsAre("WelcomePopUpView"));

    server().changePlayer({.tokens = 0, .level = 2, .firstTimer = false});
    server().offerPromotion({.title = "Summer", .coins = 100});
    server().sendGift(server::GiftKind::Coins);
    // A day passes before the next launch, so that the daily bonus is due again.
    quit(24h);
    launch();
    EXPECT_THAT(goThroughChain(), ElementsAre("DailyBonusPopUpView", "NewPromotionPopUpView", "CollectGiftsPopUpView",
                                              "RunOutOfTokensPopUpView"));
}

TEST_F(StartUpChain, ThePromotionIsCheckedOnceARun) {
    logInQuietly();
    // Both flags are set and the message about the claimed promotion wins over the one about
    // expiry. The quiet login left no promotion, so the flags are enough.
    user().alreadyParticipatedInPromo = user().promoExpired = true;
    until(ClientEvent::CHECK_FIRST_TIMER);
    wait(2s);
    EXPECT_EQ(text("messageTxt"), TextModel::PromotionAlreadyClaimed);
    leaveTopPopUp();

    // Sends the chain past the same point again with the flags still set, and the message does not
    // return.
    sendOnModule(ClientEvent::CHECK_LIKE);
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(StartUpChain, GoingOnToSendGiftsEndsIt) {
    enterQuietLobby();
    user().coins = 0;
    // The empty purse would bring the pop-up about coins next, but the payload ends the chain
    // before that.
    sendOnContext({ClientEvent::CHECK_NEW_DESTINATION, {key::showNextPopUp = false}});

    EXPECT_THAT(popUps(), IsEmpty());
    expectSentInOrder({ClientEvent::ALL_STARTUP_POP_UPS_CHECKED});
}

TEST_F(StartUpChain, PlayingTheNewDestinationOpensItAndSkipsTheSale) {
    logInQuietly();
    releaseDestination();
    user().newDestinationViewed = false;
    // Level four makes the sale due, so its absence at the end is the effect of playing.
    user().currentLevel->levelIndex = 4;
    until(ClientEvent::CHECK_FIRST_TIMER);
    wait(2s);
    EXPECT_EQ(text("NewDestinationPopUpView/destinationNameTxt"), "Las Vegas");
    // Showing the pop-up is enough to mark the destination as viewed, before any button is
    // touched.
    EXPECT_TRUE(user().newDestinationViewed);
    EXPECT_THAT(called(), Contains(HasSubstr(model<GameModel>().viewedNewDestinationUrl())));

    // Drops the events of the chain so far, leaving those that follow from the tap.
    sent();
    tap("playNowBtn");
    EXPECT_THAT(popUps(), IsEmpty());
    EXPECT_EQ(require(model<DestinationModel>().selectedDestination, "the open destination").name, "Las Vegas");
    expectSentInOrder({DestinationSelectorEvent::DESTINATION_SELECTED, ClientEvent::ALL_STARTUP_POP_UPS_CHECKED});
}

} // namespace
} // namespace vevizir::popup
