/*
 * Opens the greeting pop-ups of a Facebook player and checks their figures, their timing and what
 * follows them. The fixture leaves the game in a resting lobby with an emptied journal. A test
 * then sets up the user model before it sends the opening event, because the pop-up shows what it
 * finds there. Waits are tuned to the animations, so their lengths are part of what is checked.
 */
#include "game/popup/PopUpTest.h"

namespace vevizir::popup {
namespace {

class Greetings : public PopUpTest {
protected:
    Greetings() { enterQuietLobby(Login::facebook); }

    // Returns the seconds, from the opening, at which a row began to count.
    std::vector<long> playDailyBonus(double statusFactor, bool liked, unsigned friends) {
        // The factor belongs to the record of a frequent flyer status, so it is set on the one the
        // user currently holds.
        model<GameModel>().getFrequentFlyerProgramByStatusName(user().frequentFlyerStatus)->dailyBonusFactor =
            statusFactor;
        // An odd amount shows that fractions are cut off: 1001 x 1.5 = 1501.5 appears as $1,501,
        // and 1001 x 0.5 = 500.5 as $500.
        user().dailyBonus = 1001;
        user().totalDailyBonus = 123456;
        user().dailyBonusDay = 3;
        user().dailyBonusDayMultiplier = 2;
        user().dailyBonusPageLikedMultiplier = 0.5;
        user().appLiked = liked;
        user().friendsPlaying = friends;

        const Millis opened = game().loop.now();
        sendOnContext(ClientEvent::SHOW_DAILY_BONUS_POP_UP);
        // Rows begin two seconds apart and the fourth at 7, so all have finished by 9.1.
        wait(9.1s);
        std::vector<long> starts;
        for (const Journal::Entry& entry : events()) {
            if (entry.text == SoundEvent::DAILY_BONUS.value) starts.push_back(std::lround((entry.time - opened) / 1s));
        }
        return starts;
    }
};

TEST_F(Greetings, TheWelcomeCountsTheCoinsAndGivesWayToTheTutorial) {
    user().coins = 1234567;
    sendOnContext(ClientEvent::SHOW_WELCOME_POP_UP);
    wait(1.4s);
    EXPECT_EQ(text("coinBonusTxt"), "0");
    // This tap does not close the welcome: its text can still be read 3.3 seconds later, and it is
    // gone 0.4 seconds after that.
    tap(Point{480, 320});
    wait(3.3s);
    EXPECT_EQ(text("coinBonusTxt"), "1,234,567");

    wait(0.4s);
    EXPECT_THAT(popUps(), IsEmpty());
    expectSentInOrder({SoundEvent::WELCOME, SoundEvent::COINS_FALLING, ClientEvent::HIDE_WELCOME_POP_UP,
                       ClientEvent::CHECK_LIKE, ClientEvent::SHOW_LOBBY_TUTORIAL});
}

TEST_F(Greetings, TheDailyBonusCountsEveryRowInTurn) {
    EXPECT_THAT(playDailyBonus(1.5, true, 1), ElementsAre(1, 3, 5, 7));

    const std::pair<const char*, const char*> fields[] = {
        {"dailyBonusTxt", "$1,001"}, {"ffpMultiplierTxt", "1.5X"},       {"ffpBonusTxt", "$1,501"},
        {"dayTxt", "DAY 3"},         {"dayBonusTxt", "$2,002"},          {"likeBonusTxt", "$500"},
        {"friendsTxt", "1 FRIEND"},  {"friendsMultiplierTxt", "0.1X"},   {"friendsBonusTxt", "$100"},
        {"levelIndexTxt", "2"},      {"totalDailyBonusTxt", "$123,456"},
    };
    // The total is the user's own figure, not a sum of the rows, which would give 1001 + 1501 +
    // 2002 + 500 + 100 = 5104.
    for (const auto& [name, expected] : fields) EXPECT_EQ(text(std::string("DailyBonusPopUpView/") + name), expected);
    EXPECT_FALSE(sees("likeUsMc"));

    tap("DailyBonusPopUpView/inviteFriendsButton");
    expectSentInOrder({ClientEvent::SHOW_INVITE_FRIENDS_POPUP});
    EXPECT_THAT(popUps(), Contains("DailyBonusPopUpView"));
}

TEST_F(Greetings, RowsOfTheDailyBonusThatDoNotCountTakeNoTime) {
    EXPECT_THAT(playDailyBonus(0, false, 0), ElementsAre(1));
    EXPECT_EQ(text("friendsTxt"), "0 FRIENDS");
    EXPECT_THAT(texts(), Not(Contains("$0")));
    EXPECT_TRUE(sees("likeUsMc"));
    tap("startButton");

    // Unlike a zero, a factor that is not a number still uses up its turn: the first count comes
    // at 3 instead of 1.
    EXPECT_THAT(playDailyBonus(NOT_A_NUMBER, false, 2), ElementsAre(3, 5));
}

TEST_F(Greetings, APromotionShowsAndAnnouncesOnlyItsFirstBonus) {
    struct Case {
        PromotionVO promotion;
        const char* amount;
        const char* kind;
        // The balance without the bonus, then with it. The player's 1200 coins already include the
        // 1000, so 200 is announced before 1200; likewise 5 - 3 = 2 tokens before 5.
        std::vector<double> announced;
    };
    const Case cases[] = {
        {{.bonusCoins = 1000, .bonusTokens = 3}, "1,000", "Coins", {200, 1200}},
        {{.bonusTokens = 3, .bonusMiles = 70}, "3", "Tokens", {2, 5}},
        {{.bonusMiles = 70}, "70", "Miles", {}},
        {{}, "0", "Bonus", {}},
    };
    std::vector<double> announced;
    Owner listener;
    for (const EventType& type : {ClientEvent::USER_COINS_AMOUNT_UPDATED, ClientEvent::USER_COINS_AMOUNT_INCREASED,
                                  ClientEvent::USER_TOKENS_AMOUNT_UPDATED, ClientEvent::USER_TOKENS_AMOUNT_INCREASED}) {
        listener.listen(context().moduleBus.dispatcher(), type, [&](const Event& e) {
            announced.push_back(e.get(key::coinsAmount, e.get(key::tokensAmount)));
        });
    }

    for (const Case& each : cases) {
        SCOPED_TRACE(each.kind);
        user().promotion = std::make_shared<PromotionVO>(each.promotion);
        sendOnContext(ClientEvent::SHOW_NEW_PROMOTION_POP_UP);
        wait(2.6s);
        EXPECT_EQ(text("bonusAmountTxt"), each.amount);
        EXPECT_EQ(text("bonusTypeTxt"), each.kind);
        // The exchange also empties the list, so amounts do not carry over into the next case.
        EXPECT_EQ(std::exchange(announced, {}), each.announced);
        tap("okBtn");
        expectSentInOrder({SoundEvent::COINS_FALLING, ClientEvent::HIDE_NEW_PROMOTION_POP_UP});
    }
}

TEST_F(Greetings, TheLikePopUpClosesByItsButtonOrByALike) {
    sendOnContext(ClientEvent::SHOW_LIKE_POPUP);
    wait(1.4s);
    EXPECT_FALSE(canTap("LikePopUpView/closeBtn"));
    wait(0.2s);
    EXPECT_THAT(called(), Contains(HasSubstr("showLikeUsPopUpDiv")));
    tap("LikePopUpView/closeBtn");
    EXPECT_THAT(called(), Contains(HasSubstr("hideLikeUsPopUpDiv")));

    sendOnContext(ClientEvent::SHOW_LIKE_POPUP);
    sendOnModule(SocialEvent::PAGE_LIKED);
    EXPECT_THAT(popUps(), IsEmpty());

    model<GameModel>().isGuest = true;
    sendOnContext(ClientEvent::SHOW_LIKE_POPUP);
    EXPECT_THAT(popUps(), IsEmpty());
    // The sent events were last read in the fixture, so this allows one such event over all three
    // showings.
    expectSentInOrder({ClientEvent::CHECK_NEW_PROMOTION});
}

} // namespace
} // namespace vevizir::popup
