/*
 * Plays the leaderboard pop-up through taps, a drag and the wheel, then reads back the texts,
 * labels and positions on the stage. The top list comes from /top_players, the friends' list
 * through rankFriends of the base class. An answer has to be in place before the event that asks
 * for it, and a wait has to follow before the rows can be checked.
 */
#include "game/social/RankingTest.h"
#include "game/social/leaderboard/VerticalPlayerListDisplay.h"

namespace vevizir {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LeaderboardTest : public RankingTest {
protected:
    // Waits only 100 ms, so with a latency of 1 s the caller still finds the spinner.
    void open() {
        context().contextBus.send(ClientEvent::SHOW_LEADERBOARD_POPUP);
        wait(100ms);
    }

    void rankEverybody(Json::List records) {
        answer("/top_players", document("LeaderboardData", std::move(records)));
        context().contextBus.send(ClientEvent::REQUEST_LEADERBOARD_DATA);
        wait(100ms);
    }
};

TEST_F(LeaderboardTest, AGuestSeesTheTopListWhichIsReloadedWhileItIsOpen) {
    enterLobby();
    game().http.latency = 1s;
    open();
    EXPECT_TRUE(sees("LeaderboardView/SpinLoader"));
    wait(1s);
    EXPECT_FALSE(sees("LeaderboardView/SpinLoader"));
    EXPECT_THAT(allTexts("indexTxt"), ElementsAre("1", "2", "3", "4", "5", "6", "7"));
    EXPECT_FALSE(sees("top100Button") || sees("friendsLeaderboardButton"));

    wait(5min);
    EXPECT_EQ(requestsTo("/top_players").size(), 2u);
    tap("LeaderboardView/closeButton");
    wait(10min);
    EXPECT_THAT(popUps(), IsEmpty());

    // The rows are back within 100 ms although an answer takes 1 s, and no request was added in
    // the ten minutes while it was closed: the list was kept.
    open();
    EXPECT_TRUE(sees("PlayerWidget"));
    EXPECT_EQ(requestsTo("/top_players").size(), 2u);
}

TEST_F(LeaderboardTest, ScrollsToTheLastRowAndGoesBackToTheTopWithANewList) {
    enterLobby(Login::facebook);
    open();
    Json::List records = players(100, 99);
    // The records run from the last rank down, so position 1 holds index 98. Without a name it
    // gets no row, and the others keep their numbers: 98 is followed by 100.
    records.at(1) = Json::parse(R"({"fbId": "f98", "index": 98})");
    rankEverybody(records);

    drag(centreOf("scrollKnobMc"), {830, 630});
    EXPECT_THAT(allTexts("indexTxt"), ElementsAre("93", "94", "95", "96", "97", "98", "100"));
    EXPECT_THAT(allTexts("PlayerWidget[5]/Snapshot"), ElementsAre("PAT97 S.", "12", "1,000", "$1,234.90", "GOLD"));
    EXPECT_EQ(text("PlayerWidget[6]/playerNameTxt"), "YOU");
    EXPECT_EQ(look("PlayerWidget[6]"), "you");
    EXPECT_NEAR(find("PlayerWidget[6]").stageBounds().bottom(), find("listAreaMc").stageBounds().y + 385, 0.01);

    rankEverybody(players(6));
    // Six rows fit where seven are visible, so the wheel has nothing to move and the knob goes,
    // while its track stays.
    wheel(-100);
    EXPECT_THAT(allTexts("indexTxt"), ElementsAre("1", "2", "3", "4", "5", "6"));
    EXPECT_TRUE(sees("scrollBarBkgMc"));
    EXPECT_FALSE(sees("scrollKnobMc"));
}

TEST_F(LeaderboardTest, ATapOnAFriendWithoutTodaysGiftLeadsToTheGiftPopUp) {
    enterLobby(Login::facebook);
    rankFriends(3, 0);
    open();
    overhear({ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP, ClientEvent::HIDE_LEADERBOARD_POPUP});
    // This row is in the top list, where a tap must send neither event; the check that nothing was
    // heard comes further down.
    tap("PlayerWidget[2]");

    tap("friendsLeaderboardButton");
    EXPECT_FALSE(sees("ChallengeFriendsBox"));
    model<FriendModel>().addGiftedFbUserIds({"f1"});
    context().contextBus.send(ClientEvent::FREE_GIFT_POSTED, {key::giftedFbUserIds = Values{"f1"}});
    tap("PlayerWidget[0]");
    tap("PlayerWidget[1]");
    EXPECT_EQ(look("PlayerWidget[1]"), "enable");
    // The new ranking replaces the rows, and the gift to f1 must still count on the new one.
    rankFriends(3, 0);
    tap("PlayerWidget[1]");
    EXPECT_THAT(heard, IsEmpty());

    tap("PlayerWidget[2]");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0][key::selectedUserFbId], "f2");
    EXPECT_THAT(popUps(), ElementsAre("SendFreeGiftsPopUp"));
}

TEST_F(LeaderboardTest, ChallengesAPlayerWithFewFriendsToInviteMore) {
    enterLobby(Login::facebook);
    rankFriends(1, 0);
    open();
    EXPECT_FALSE(sees("ChallengeFriendsBox"));
    tap("friendsLeaderboardButton");
    EXPECT_EQ(look("PlayerWidget"), "you_alone");
    // The box sits below the rows: at 100 under one player, at 130 under two. With three, as in
    // the gift test, it is absent.
    EXPECT_EQ(find("ChallengeFriendsBox").y, 100);
    EXPECT_FALSE(sees("scrollBarBkgMc"));

    rankFriends(2, 0);
    tap("top100Button");
    EXPECT_FALSE(sees("ChallengeFriendsBox"));
    tap("friendsLeaderboardButton");
    EXPECT_EQ(find("ChallengeFriendsBox").y, 130);

    auto& list = dynamic_cast<social::VerticalPlayerListDisplay&>(find("VerticalPlayerListDisplay"));
    // No time passes between these calls, so the hiding of the first details must not take the
    // second ones with it.
    list.showPlayerDetails("Pat0 Smith");
    list.hidePlayerDetails();
    list.showPlayerDetails("Pat1 Smith");
    wait(1s);
    EXPECT_THAT(allTexts("PlayerDetails/labelTxt"), ElementsAre("Pat1 Smith"));
    list.hidePlayerDetails();
    wait(1s);
    EXPECT_FALSE(sees("PlayerDetails"));

    tap("inviteFriendsButton");
    EXPECT_THAT(popUps(), ElementsAre("InviteFriendsPopUp"));
}

} // namespace
} // namespace vevizir
