/*
 * Tests the strip of tiles that ranks the player among friends. A test logs in, feeds the strip a
 * ranking, and reads it back as a line of text through window and arrows, so that an expected
 * value such as "0 1 2 me - - -" pictures the seven tiles from left to right. Paging, hovering and
 * tapping are checked against that picture, as are reloads that fail or bring too much. The last
 * test also counts tiles and portrait requests, to hold the cost of a long ranking to the pages in
 * view.
 */
#include "game/service/http/AnswerBounds.h"
#include "game/social/RankingTest.h"
#include "game/social/strip/FriendButton.h"

namespace vevizir {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FriendsStripTest : public RankingTest {
protected:
    // From left to right: a friend's rank, "me", or "-" for an empty tile.
    static std::string window() {
        // Keyed by horizontal position, the map sorts the tiles from left to right whatever order
        // findParts gives.
        std::map<double, std::string> places;
        for (const auto& part : drive::findParts("FriendButton")) {
            const auto& tile = dynamic_cast<social::FriendButton&>(*part.object);
            // The own tile is asked for first. For a friend the leading letter of the id is
            // dropped, so f12 reads 12.
            places[part.area.x] = tile.isYou() ? "me" : tile.filled() ? tile.friendFbId().substr(1) : "-";
        }
        std::string line;
        for (const auto& [x, place] : places) line += (line.empty() ? "" : " ") + place;
        return line;
    }

    std::string arrows() {
        // "hidden" means that neither arrow shows. A disabled arrow is left out of the text, so
        // ">" stands for a strip that can move forward but not back.
        if (!sees("pageBackButton") && !sees("pageForwardButton")) return "hidden";
        return std::string(look("pageBackButton") == "disable" ? "" : "<") +
               (look("pageForwardButton") == "disable" ? "" : ">");
    }

    std::string afterPaging(std::string_view arrow) {
        tap(arrow);
        // Outlasts the move of the row, during which a second page of tiles is present and window
        // would read both.
        wait(600ms);
        return window() + " " + arrows();
    }
};

TEST_F(FriendsStripTest, ShowsTheServersRankingWithPicturesAndReloadsItForTenHours) {
    enterLobby(Login::facebook);
    EXPECT_THAT(allTexts("friendNameTxt"), testing::IsSupersetOf({"ALEX M.", "SOFIA P."}));
    EXPECT_TRUE(sees("FriendButton[0]/picHolderMc/Bitmap"));

    answer("/friends/ranking", document("FirendsLeaderboardData", players(1, 0)));
    // The ranking is loaded again after 25 minutes: nothing at 24, a request one minute later.
    wait(24min);
    EXPECT_THAT(intercepted, IsEmpty());
    wait(1min);
    EXPECT_EQ(window(), "- - - me - - -");
    // 24 requests at 25 minutes each make 600 minutes, the ten hours. Staying for eleven shows
    // that the reloads then stop.
    stayFor(11h);
    EXPECT_EQ(intercepted.size(), 24u);
}

TEST_F(FriendsStripTest, AGuestHasNone) {
    enterLobby();
    EXPECT_FALSE(sees("FriendButton"));
    EXPECT_THAT(requestsTo("/friends/"), IsEmpty());
}

TEST_F(FriendsStripTest, StartsWithThePlayerInTheMiddle) {
    enterLobby(Login::facebook);
    // Ranks count from 0, and the player takes the fourth of seven tiles unless the whole row
    // fits. The row ends in one empty seat: six friends and the seat fill the strip, so the arrows
    // hide, while seven leave the seat outside and the forward arrow on.
    const struct {
        int count, ownRank;
        std::string_view window, arrows;
    } cases[] = {
        {11, 0, "- - - me 1 2 3", ">"},     {4, 3, "0 1 2 me - - -", "hidden"},     {7, 3, "0 1 2 me 4 5 6", ">"},
        {6, 5, "0 1 2 3 4 me -", "hidden"}, {0, NOBODY, "- - - - - - -", "hidden"}, {20, 9, "6 7 8 me 10 11 12", "<>"},
    };
    for (const auto& expected : cases) {
        rankFriends(expected.count, expected.ownRank);
        EXPECT_EQ(window(), expected.window);
        EXPECT_EQ(arrows(), expected.arrows) << expected.window;
    }
}

TEST_F(FriendsStripTest, PagesNoFurtherThanTheEndsOfTheRow) {
    enterLobby(Login::facebook);
    rankFriends(13, 12);
    // Five tiles, not seven: the row of 13 friends and one empty seat ends here, and nothing is
    // drawn beyond it.
    EXPECT_EQ(window(), "9 10 11 me -");
    // A page is seven tiles, so 9 becomes 2. The next step would lead to -5 and stops at 0, where
    // a further tap changes nothing.
    EXPECT_EQ(afterPaging("pageBackButton"), "2 3 4 5 6 7 8 <>");
    EXPECT_EQ(afterPaging("pageBackButton"), "0 1 2 3 4 5 6 >");
    EXPECT_EQ(afterPaging("pageBackButton"), "0 1 2 3 4 5 6 >");

    rankFriends(13, 12);
    // The row holds 14 tiles, so the last full page starts at 14 - 7 = 7. From 9 the forward arrow
    // thus brings the strip back by two to fill it.
    EXPECT_EQ(afterPaging("pageForwardButton"), "7 8 9 10 11 me - <");

    // A tap while the row moves is ignored, and a new ranking ends the move.
    rankFriends(30, 3);
    tap("pageForwardButton");
    // Had the second tap counted, the strip would stand at 14 and not at 7.
    EXPECT_EQ(afterPaging("pageForwardButton"), "7 8 9 10 11 12 13 <>");
    tap("pageForwardButton");
    rankFriends(30, 3);
    wait(1s);
    EXPECT_EQ(window(), "0 1 2 me 4 5 6");
}

TEST_F(FriendsStripTest, ATileShowsItsRecordAndAnIncompleteRecordGetsNone) {
    enterLobby(Login::facebook);
    Json::List records = players(2, 1);
    // This record lacks the status and the next one the name, and either gap keeps a friend off
    // the strip.
    records.push_back(Json::parse(R"({"fbId": "f7", "fbName": "No Status", "index": 7})"));
    records.push_back(Json::parse(R"({"fbId": "f8", "frequentFlyerStatus": "gold", "index": 8})"));
    // Lacks a level, which is no reason to drop it: the tile shows 0. The name becomes the first
    // name and the initial of the last word, in capitals with their accents.
    records.push_back(Json::parse(
        R"({"fbId": "f9", "fbName": "zoé van épée", "frequentFlyerStatus": "elite", "index": 9, "coins": 12345678})"));
    reloadFriends(document("FirendsLeaderboardData", records));

    EXPECT_EQ(window(), "- - 0 me 9 - -");
    EXPECT_THAT(allTexts("friendNameTxt"), ElementsAre("PAT0 S.", "ALEX M.", "ZOÉ É."));
    EXPECT_THAT(allTexts("FriendButton/levelTxt"), ElementsAre("12", "12", "0"));
    EXPECT_THAT(allTexts("FriendButton/coinsTxt"), ElementsAre("1,234", "1,234", "12,345,678"));
    EXPECT_EQ(look("FriendButton[0]/ffpStatusMc"), "gold");
    EXPECT_EQ(look("FriendButton[2]/ffpStatusMc"), "elite");
    EXPECT_EQ(dynamic_cast<TextField&>(find("FriendButton[2]/coinsTxt")).style().size, 7);
}

TEST_F(FriendsStripTest, OnlyEmptySeatsAndFriendsWithoutTodaysGiftReact) {
    enterLobby(Login::facebook);
    rankFriends(3, 2);
    // The model keeps the ids of those who had a gift today, and the event tells the strip about
    // them.
    model<FriendModel>().addGiftedFbUserIds({"f1"});
    context().contextBus.send(ClientEvent::FREE_GIFT_POSTED, {key::giftedFbUserIds = Values{"f1"}});
    overhear({ClientEvent::SHOW_SEND_FREE_GIFTS_POPUP, ClientEvent::SHOW_INVITE_FRIENDS_POPUP});

    const auto lookUnderPointer = [&](std::string_view tile) {
        hover(centreOf(tile));
        return look(tile);
    };
    // The four tiles are f0, who can get a gift, f1, who had one, the player, and the empty seat
    // that invites.
    EXPECT_EQ(lookUnderPointer("FriendButton[0]"), "filled_over");
    EXPECT_EQ(lookUnderPointer("FriendButton[1]"), "filled");
    EXPECT_EQ(lookUnderPointer("FriendButton[2]"), "you");
    EXPECT_EQ(lookUnderPointer("FriendButton[3]"), "over");
    tap("FriendButton[1]");
    tap("FriendButton[2]");
    EXPECT_THAT(heard, IsEmpty());

    // A rebuild goes by the ids that the server gives.
    context().contextBus.send(ClientEvent::GIFTED_FB_USERS_RECEIVED, {key::giftedFbUserIds = Values{"f0"}});
    // The roles are now reversed: f0 counts as gifted and stays silent, f1 can be tapped again, so
    // a single event is heard.
    tap("FriendButton[0]");
    tap("FriendButton[1]");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0][key::selectedUserFbId], "f1");
    // The tap on f1 asked for the gift pop-up, which has to go before the empty seat is tapped and
    // the pop-ups are listed.
    closePopUps();

    tap("FriendButton[3]");
    EXPECT_THAT(popUps(), ElementsAre("InviteFriendsPopUp"));
}

TEST_F(FriendsStripTest, AReloadThatBringsNoRankingLeavesTheOneShown) {
    enterLobby(Login::facebook);
    rankFriends(4, 3);
    overhear({FriendsLeaderboardEvent::FRIENDS_LEADERBOARD_DATA_RECEIVED, ClientEvent::HTTP_REQUEST_ERROR});

    // A failed reload stays silent, whether the server refuses, the body is not JSON or the
    // request times out: neither of the two events goes out.
    reloadFriends({.body = std::string(REFUSAL)});
    reloadFriends({.body = "<html>"});
    reloadFriends({.failure = "timeout"});
    EXPECT_THAT(takeHeard(), IsEmpty());
    // An answer that is still loading is announced as received, yet it leaves the tiles as they
    // were.
    reloadFriends({.body = R"({"FirendsLeaderboardData": {"loading": true}})"});
    EXPECT_THAT(takeHeard(), ElementsAre(FriendsLeaderboardEvent::FRIENDS_LEADERBOARD_DATA_RECEIVED));
    EXPECT_EQ(window(), "0 1 2 me - - -");
}

TEST_F(FriendsStripTest, AFailedFirstRequestIsReportedAndLeavesEmptySeats) {
    // Set before the login, so that the very first request meets it. Unlike a failed reload, this
    // one brings up the error pop-up.
    answer("/friends/ranking", {.failure = "timeout"});
    logIn(Login::facebook);
    wait(2s);
    EXPECT_THAT(popUps(), testing::Contains("ErrorPopUpView"));
    EXPECT_EQ(window(), "- - - - - - -");
}

TEST_F(FriendsStripTest, FiveThousandFriendsAreShownAndARankingPastTheBoundChangesNothing) {
    enterLobby(Login::facebook);
    rankFriends(5'000, 2'500);
    EXPECT_EQ(window(), "2497 2498 2499 me 2501 2502 2503");
    EXPECT_EQ(afterPaging("pageForwardButton"), "2504 2505 2506 2507 2508 2509 2510 <>");

    // One friend over the bound rejects the ranking as a whole. It is not cut to size, and even
    // the page that the strip had reached stays.
    rankFriends(static_cast<int>(most::FRIENDS) + 1, 0);
    EXPECT_EQ(model<FriendModel>().friendsPlayingGame().size(), 5'000u);
    EXPECT_EQ(window(), "2504 2505 2506 2507 2508 2509 2510");
}

TEST_F(FriendsStripTest, TenThousandFriendsBuildAndFetchOnlyThePagesInView) {
    enterLobby(Login::facebook);
    // Portraits fetched on entering the lobby are set aside, so that the sum at the end covers
    // this ranking alone.
    const std::size_t fetchedBefore = requestsTo("/social/f").size();
    rankFriends(10'000, 5'000);
    EXPECT_EQ(window(), "4997 4998 4999 me 5001 5002 5003");
    const Sprite& row = *find("FriendButton").parent();
    EXPECT_EQ(row.numChildren(), 7u);

    EXPECT_EQ(afterPaging("pageForwardButton"), "5004 5005 5006 5007 5008 5009 5010 <>");
    EXPECT_EQ(afterPaging("pageBackButton"), "4997 4998 4999 me 5001 5002 5003 <>");
    tap("pageBackButton");
    wait(250ms);
    EXPECT_EQ(row.numChildren(), 14u) << "the page that the row moves to, while it moves";
    wait(350ms);
    EXPECT_EQ(row.numChildren(), 7u);
    // The sum is 6 + 7 + 6 + 7. The page around the player has six friends and is built twice, as
    // leaving it discards its tiles; the pages after and before it have seven each.
    EXPECT_EQ(requestsTo("/social/f").size() - fetchedBefore, 26u) << "one portrait for each tile built";
}

} // namespace
} // namespace vevizir
