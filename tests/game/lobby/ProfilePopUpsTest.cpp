/*
 * Drives the profile, upgrade and downgrade pop-ups through a running lobby and checks what the
 * player sees. A test enters the lobby, puts the player's status and miles into the shared
 * UserModel, sends the event that shows a pop-up, and then reads parts by their stage names or
 * looks at the overheard events. Where the model changes under a page that is already open, the
 * update event follows the change.
 */
#include "game/lobby/LobbyTest.h"

namespace vevizir::lobby {
namespace {

class ProfilePopUpsTest : public LobbyTest {
protected:
    // Miles are plain digits held as text; the pop-up adds the separators, so "30250" is read back
    // as "30,250 miles".
    void becomeMember(std::string status, std::string miles) {
        UserModel& user = model<UserModel>();
        user.frequentFlyerStatus = std::move(status);
        user.frequentFlyerCumulativeMiles = std::move(miles);
    }

    void open(const EventType& showEvent) {
        // The upgrade event goes out on the module bus and the other show events on the context
        // bus; sent on the wrong one, an event would miss the listeners this test relies on.
        const bool upgrade = showEvent == ClientEvent::SHOW_FREQUENT_FLYER_UPDATE_POP_UP;
        (upgrade ? context().moduleBus : context().contextBus).send(showEvent);
        wait(600ms);
    }

    // Rows are numbered from 1, as in the part names, so a result of {2} means that only
    // ffp2ActiveMc is on show.
    std::vector<int> markedRows() const {
        std::vector<int> rows;
        for (int row = 1; row <= 5; ++row) {
            if (sees(fmt::format("ffp{}ActiveMc", row))) rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(ProfilePopUpsTest, TheBadgeSignOpensTheGridAlone) {
    enterLobby();
    giveBadges({1});
    wait(2s);
    tap("showBadgesButton");
    wait(600ms);

    EXPECT_FALSE(sees("frequentFlyerStatusButton") || sees("ffpTable"));
    EXPECT_EQ(text("infoTxt"), "You have been awarded 1 of 16 badges.");
    const auto& catalogue = model<BadgeModel>().badges;
    EXPECT_EQ(requestsTo(url::lastSegment(catalogue[0]->artLocationOff)).size(), 1u);
    EXPECT_THAT(requestsTo(url::lastSegment(catalogue[1]->artLocationOff)), IsEmpty());

    // The widget's place counts from zero, like the catalogue: BadgeWidget[2] must describe
    // catalogue[2].
    hover(find("tileHolder/BadgeWidget[2]").stageBounds().centre());
    EXPECT_EQ(text("descriptionTxt"), catalogue[2]->requirements);
    EXPECT_THAT(texts(), Not(Contains(catalogue.back()->name)));
    // The last badge's name is absent until the grid scrolls. The turn is far larger than the grid
    // needs, so the test doesn't depend on the row height.
    wheel(-10'000);
    wait(FRAME);
    EXPECT_THAT(texts(), Contains(catalogue.back()->name));

    tap("ProfilePopUp/closeButton");
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(ProfilePopUpsTest, ABadgeWithoutALevelOwnsItsFamilyAndTheGridMarksNothingViewed) {
    enterLobby();
    giveBadges({1}, OwnedBadge::VIEWED);
    OwnedBadge& record = *model<UserModel>().badges().at(0);
    // With no level on the record, the one owned badge has to count for its whole family, which
    // gives the three overlays expected below.
    record.badgeLevel.reset();
    record.badgeViewed = OwnedBadge::NOT_VIEWED;
    // The catalogue is cut before the pop-up opens, so that the grid is built from ten badges, few
    // enough to need no scroll bar.
    model<BadgeModel>().badges.resize(10);
    open(ClientEvent::SHOW_BADGES_POPUP);

    EXPECT_EQ(drive::findParts("newOverlayMc").size(), 3u);
    EXPECT_FALSE(sees("SmallScrollBar"));
    EXPECT_TRUE(record.isNew());
}

TEST_F(ProfilePopUpsTest, TheStatusPageFollowsThePlayer) {
    enterLobby();
    open(ClientEvent::SHOW_FREQUENT_FLYER_DETAILS_POPUP);
    EXPECT_TRUE(sees("travelerStatusMc"));
    EXPECT_THAT(markedRows(), IsEmpty());
    EXPECT_EQ(text("requiredMiles2Txt"), "8,000 Miles");
    EXPECT_EQ(text("dailyBonusFactor2Txt"), "x1.5");

    becomeMember("Silver", "7999");
    // The remaining miles come with the event, while the total comes from the model. The model
    // keeps "-120" as received and the page shows 0. Row 2 asks for 8,000 miles, so a total of
    // 7,999 leaves 1 mile to avoid the downgrade.
    announce(ClientEvent::USER_FREQUENT_FLYER_STATUS_UPDATED,
             {key::frequentFlyerStatus = "Silver", key::remainingMiles = "-120"});
    EXPECT_EQ(model<UserModel>().frequentFlyerMilesRemaining, "-120");
    EXPECT_EQ(text("milesToUpgradeTxt"), "0");
    EXPECT_EQ(text("milesToAvoidDowngradeTxt"), "1");
    EXPECT_THAT(markedRows(), ElementsAre(2));
    EXPECT_EQ(labelOf("frequentFlyerCard"), "silver");
    EXPECT_FALSE(sees("travelerStatusMc"));

    overhear({SoundEvent::BUTTON_CLICKED});
    tap("badgesButton");
    // The second tap falls on the page that is already open, so it must neither switch back nor
    // click: one sound for two taps.
    tap("badgesButton");
    EXPECT_TRUE(sees("tileHolder") && !sees("ffpTable"));
    EXPECT_EQ(heard.size(), 1u);
    tap("frequentFlyerStatusButton");
    EXPECT_TRUE(sees("ffpTable") && !sees("tileHolder"));
}

TEST_F(ProfilePopUpsTest, AnUpgradeIsSharedOnlyWhileTheBoxIsTicked) {
    enterLobby(Login::facebook);
    overhear({SocialEvent::SHARE_ACHIEVEMENT, ClientEvent::HIDE_FREQUENT_FLYER_UPDATE_POP_UP});
    becomeMember("silver", "30250");
    // The player is silver when the news of gold arrives, and this event alone brings up the
    // pop-up; no open() is needed.
    announce(ClientEvent::USER_FREQUENT_FLYER_STATUS_UPDATED,
             {key::frequentFlyerStatus = "gold", key::remainingMiles = "69750"});
    wait(600ms);
    EXPECT_THAT(text("memberTitleTxt"), testing::HasSubstr("gold member"));
    EXPECT_THAT(text("memberDescriptionTxt"), testing::HasSubstr("30,250 miles"));
    EXPECT_THAT(text("statusBenefitsTxt"), testing::HasSubstr("x2 increase"));
    // The box starts ticked, so this tap clears it and the share button then only closes the
    // pop-up. The tick is back when the pop-up opens again below.
    tap("shareCheckBox");
    tap("shareBtn");
    EXPECT_THAT(takeHeard(), ElementsAre(ClientEvent::HIDE_FREQUENT_FLYER_UPDATE_POP_UP));

    open(ClientEvent::SHOW_FREQUENT_FLYER_UPDATE_POP_UP);
    tap("shareBtn");
    // The event is read before takeHeard(), which empties the list.
    EXPECT_EQ(heard.at(0)[key::ffpStatus], "gold");
    EXPECT_THAT(takeHeard(),
                ElementsAre(SocialEvent::SHARE_ACHIEVEMENT, ClientEvent::HIDE_FREQUENT_FLYER_UPDATE_POP_UP));
}

TEST_F(ProfilePopUpsTest, AGuestSharesNothing) {
    enterLobby();
    overhear({SocialEvent::SHARE_ACHIEVEMENT});
    open(ClientEvent::SHOW_FREQUENT_FLYER_UPDATE_POP_UP);
    EXPECT_FALSE(sees("shareCheckBox") || sees("shareCheckBoxBkg"));
    // For a guest the share button still closes the pop-up, but no share event is sent.
    tap("shareBtn");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(ProfilePopUpsTest, TheWarningOpensTheDetailsBeforeTheStartUpGoesOn) {
    enterLobby();
    becomeMember("silver", "7500");
    open(ClientEvent::SHOW_FREQUENT_FLYER_DOWNGRADE_POP_UP);
    // Silver is kept at 8,000 miles, so 7,500 leaves 500 to travel.
    EXPECT_THAT(text("milesNeededTxt"), testing::HasSubstr("Travel 500 Miles"));

    tap("viewDetailsBtn");
    // The details must be the pop-up at the head of the list, with the warning gone from it.
    EXPECT_EQ(popUps().at(0), "ProfilePopUp");
    EXPECT_THAT(popUps(), Not(Contains("FFPDowngradePopUpView")));
}

TEST_F(ProfilePopUpsTest, AStatusWithoutAProgrammeLeavesAWayOutAndOutsideTextsAreNotHtml) {
    enterLobby();
    becomeMember("<b>ruby", "10");
    model<UserModel>().name = "<b>Al</b> & Bo";
    // The matcher type lets one column hold both whole texts and parts of a text. No programme is
    // called "<b>ruby", yet each pop-up must still open, show the tags as plain characters and
    // close by its own button.
    const std::tuple<EventType, std::string, std::string, testing::Matcher<std::string>> cases[] = {
        {ClientEvent::SHOW_FREQUENT_FLYER_DETAILS_POPUP, "closeButton", "requiredMiles1Txt", "1,500 Miles"},
        {ClientEvent::SHOW_FREQUENT_FLYER_UPDATE_POP_UP, "smallCloseBtn", "memberTitleTxt",
         testing::HasSubstr("<b>ruby")},
        {ClientEvent::SHOW_FREQUENT_FLYER_DOWNGRADE_POP_UP, "closeBtn", "expiresInTxt", testing::HasSubstr("<b>ruby")}};
    for (const auto& [showEvent, closeButton, field, expected] : cases) {
        open(showEvent);
        // The name is taken while the pop-up is open and put before the button's name, so the tap
        // can't land on a close button elsewhere.
        const std::string popUp = popUps().at(0);
        EXPECT_EQ(text("userNameTxt"), "<b>Al</b> & Bo");
        EXPECT_THAT(text(field), expected);
        tap(popUp + "/" + closeButton);
        EXPECT_THAT(popUps(), Not(Contains(popUp)));
    }
}

} // namespace
} // namespace vevizir::lobby
