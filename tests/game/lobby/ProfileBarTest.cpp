/*
 * Drives the lobby's profile bar with events on the module bus, with taps and with badges put in
 * the user model, and reads back its texts, sizes and signs. The timed checks look just before and
 * just after a change is due, so their waits belong together: altering one shifts the later ones
 * in the same test.
 */
#include "game/lobby/LobbyTest.h"
#include "game/lobby/bar/ProfileBarView.h"

namespace vevizir::lobby {
namespace {

class ProfileBarTest : public LobbyTest {
protected:
    void SetUp() override { enterLobby(); }

    ProfileBarDisplay& bar() const { return findAs<ProfileBarView>("ProfileBarView").display; }
    // The thousands separators go before parsing, so "2,500.00" is read as 2500.
    double shownCoins() const { return textToNumber(replaceAll(text("coinsAmountTxt"), ",", "")); }
    // The sign counts as down while its button can be tapped.
    bool signIsDown() const { return canTap("showBadgesButton"); }
};

TEST_F(ProfileBarTest, BalancesCountUpEachByItself) {
    announce(ClientEvent::USER_COINS_AMOUNT_UPDATED, {key::coinsAmount = 1000});
    announce(ClientEvent::USER_COINS_AMOUNT_INCREASED, {key::coinsAmount = 3000});
    // Halfway through a count of 2 s: from 1000 to 3000 that is 2000.
    wait(1s);
    EXPECT_NEAR(shownCoins(), 2000, 20);

    // Sent while 2000 is shown and 3000 is the goal. One second later 4000 is halfway from 2000 to
    // 6000; starting from 3000 would give 4500.
    announce(ClientEvent::USER_COINS_AMOUNT_INCREASED, {key::coinsAmount = 6000});
    announce(ClientEvent::USER_TOKENS_AMOUNT_INCREASED, {key::tokensAmount = 2500});
    wait(1s);
    EXPECT_NEAR(shownCoins(), 4000, 50) << "it goes on from what is shown";

    // A plain update ends the coins' count at once, while the tokens' count, begun 1 s earlier,
    // runs on to its end.
    announce(ClientEvent::USER_COINS_AMOUNT_UPDATED, {key::coinsAmount = 12.5});
    wait(1.1s);
    EXPECT_EQ(text("coinsAmountTxt"), "12.50");
    EXPECT_EQ(text("tokensAmountTxt"), "2,500.00");
}

TEST_F(ProfileBarTest, LongBalancesAreSetSmallerButNotDuringACount) {
    const auto& field = findAs<TextField>("coinsAmountTxt");
    const double size = field.style().size;
    const double y = field.y;
    // From a million on the text is set at 19 and from ten million at 18, both 1 px lower. The
    // last case shows that a small amount brings back the drawn size and place.
    const std::tuple<double, double, double> cases[] = {
        {999'999.99, size, y}, {1e6, 19, y + 1}, {1e7, 18, y + 1}, {5000, size, y}};
    for (const auto& [coins, expectedSize, expectedY] : cases) {
        announce(ClientEvent::USER_COINS_AMOUNT_UPDATED, {key::coinsAmount = coins});
        EXPECT_EQ(std::pair(field.style().size, field.y), std::pair(expectedSize, expectedY)) << coins;
    }

    announce(ClientEvent::USER_COINS_AMOUNT_INCREASED, {key::coinsAmount = 123'456'789});
    // At 1.9 s the amount shown is far beyond ten million, yet the size stays as drawn until the
    // count is over.
    wait(1.9s);
    EXPECT_EQ(field.style().size, size);
    wait(200ms);
    EXPECT_EQ(field.style().size, 18);
}

TEST_F(ProfileBarTest, MilesStayWithinTheLevelsRange) {
    // fill is the share of the bar's full width: (1500 - 1000) / (2000 - 1000) = 0.5. Above the
    // range it stops at 1 with 0 miles to go, and a range of no width gives 0 instead of a
    // division by zero. At a hundred million the word "Miles" is dropped.
    struct Case {
        double xp, minXp, maxXp, fill;
        const char *miles, *toGo;
    };
    const Case cases[] = {{1500, 1000, 2000, 0.5, "1,500 Miles", "500"},
                          {2600, 1000, 2000, 1, "2,600 Miles", "0"},
                          {1000, 1000, 1000, 0, "1,000 Miles", "0"},
                          {1e8, 0, 2e8, 0.5, "100,000,000", "100,000,000"}};
    tap("levelButton");
    for (const Case& c : cases) {
        announce(ClientEvent::USER_XP_AMOUNT_UPDATED,
                 {key::xpAmount = c.xp, key::minXp = c.minXp, key::maxXp = c.maxXp});
        wait(1.1s);
        EXPECT_NEAR(bar().part("progressBar").width(), c.fill * bar().part("xpProgressBar").width(), 0.01) << c.xp;
        EXPECT_EQ(text("xpTxt"), c.miles);
        EXPECT_EQ(text("milesToNextLevelTxt"), c.toGo);
    }
}

TEST_F(ProfileBarTest, ALongLevelNumberIsLoweredOnlyOnce) {
    const double drawnY = find("levelButton/levelTxt").y;
    for (const unsigned index : {100u, 1000u}) {
        const auto level = std::make_shared<LevelVo>(LevelVo{.levelIndex = index, .nextLevelUpBonus = 2500});
        announce(ClientEvent::USER_LEVEL_UPDATED, {key::levelData = level});
        // Measured from the drawn place both times: a shift added again for the second level would
        // give 4.
        EXPECT_EQ(find("levelButton/levelTxt").y, drawnY + 2);
    }
    tap("levelButton");
    wait(600ms);
    EXPECT_EQ(text("levelDataRollover/levelTxt"), "LEVEL 1,000");
    EXPECT_EQ(text("levelUpBonusTxt"), "2,500");
}

TEST_F(ProfileBarTest, ASignOutlastsTheLiftedFingerAndClosesOnASecondTapOrOnLeaving) {
    const std::pair<const char*, const char*> signs[] = {{"coinsInvisibleButton", "coinsRollover"},
                                                         {"tokensInvisibleButton", "tokensRollover"},
                                                         {"levelButton", "levelDataRollover"}};
    for (const auto& [button, sign] : signs) {
        // The sign is still open 1 s after the tap that opened it, so lifting the finger has not
        // closed it. It is then closed by a second tap, or by moving the pointer away from the
        // bar.
        for (const bool byTap : {true, false}) {
            tap(button);
            wait(1s);
            EXPECT_TRUE(sees(sign)) << sign;
            if (byTap) tap(button);
            else hover({480, 460});
            wait(600ms);
            EXPECT_FALSE(sees(sign)) << sign;
        }
    }
}

TEST_F(ProfileBarTest, ButtonsReachTheBuses) {
    overhear({SoundEvent::BUTTON_CLICKED, SoundEvent::TOGGLE_MUTE, SlotEvent::CLOSE_SLOT,
              ClientEvent::SHOW_BUY_COINS_POPUP, ClientEvent::SHOW_BUY_TOKENS_POPUP});
    // In the lobby this button makes no click sound and closes no slot.
    tap("backToLobbyButton");
    EXPECT_THAT(takeHeard(), IsEmpty());

    tap("soundButton");
    EXPECT_THAT(takeHeard(), ElementsAre(SoundEvent::TOGGLE_MUTE, SoundEvent::BUTTON_CLICKED));
    EXPECT_TRUE(sees("soundOffMc") && model<SoundModel>().soundMuted());
    tap("soundButton");
    EXPECT_TRUE(sees("soundOnMc") && !model<SoundModel>().soundMuted());
    // Drops what the second tap on the sound button sent, so the next check hears the tokens
    // button alone.
    takeHeard();

    tap("buyTokensBtn");
    EXPECT_THAT(takeHeard(), ElementsAre(SoundEvent::BUTTON_CLICKED, ClientEvent::SHOW_BUY_TOKENS_POPUP));
}

TEST_F(ProfileBarTest, APlayersOnlyBadgeIsAnnouncedByName) {
    overhear({ClientEvent::BADGE_VIEWED, SoundEvent::WELCOME});
    giveBadges({0});
    // The badge is marked as viewed before the sign is down; the welcome sound follows within the
    // next half second.
    wait(1.4s);
    EXPECT_THAT(takeHeard(), ElementsAre(ClientEvent::BADGE_VIEWED));
    EXPECT_FALSE(signIsDown());

    wait(500ms);
    EXPECT_THAT(takeHeard(), ElementsAre(SoundEvent::WELCOME));
    EXPECT_EQ(text("badgeNameTxt"), model<BadgeModel>().badges.at(0)->name);
    EXPECT_FALSE(sees("newBadgeMc/loaderMc"));
    EXPECT_EQ(text("totalBadgesTxt"), std::to_string(model<BadgeModel>().badges.size()));
    wait(6s);
    // Still down 7.9 s after the badge came, and lifted by 8.6 s.
    EXPECT_TRUE(signIsDown());
    wait(700ms);
    EXPECT_FALSE(signIsDown());

    // With no new badge left, the request shows nothing.
    announce(ClientEvent::SHOW_NEW_BADGES);
    wait(2s);
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(ProfileBarTest, ALaterAnnouncementTakesOverAndEndsLifted) {
    giveBadges({0});
    wait(7s);
    // At 7 s the first sign is still down, so the new text has to replace the single badge's name
    // in place.
    giveBadges({1, 2});
    wait(4s);
    EXPECT_THAT(text("newBadgesMc/badgesWonTxt"), testing::StartsWith("You have been awarded 2 new badges."));
    EXPECT_FALSE(sees("badgeNameTxt"));
    // 8.2 s after the second announcement, when its sign is on the way up.
    wait(4.2s);
    giveBadges({3}); // while it lifts
    wait(2s);
    EXPECT_TRUE(signIsDown() && sees("badgeNameTxt"));
    // 9 s after the third badge its sign is gone too: the lift that it interrupted has not left
    // the sign stuck.
    wait(7s);
    EXPECT_FALSE(signIsDown());
    EXPECT_EQ(model<UserModel>().newBadges(), 0u);
}

} // namespace
} // namespace vevizir::lobby
