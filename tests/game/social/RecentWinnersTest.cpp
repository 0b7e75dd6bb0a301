/*
 * Checks the strip of recent winners, which asks /recent_winners by itself as time passes. The
 * tests set an answer, let the time for a request go by and read the tiles. They cover which
 * winners are chosen, how a tile is written, and what failed answers do to the strip.
 */
#include "game/shell/module/ModuleLoaderServices.h"
#include "game/social/RankingTest.h"

namespace vevizir {
namespace {

using testing::ElementsAre;

class RecentWinnersTest : public RankingTest {
protected:
    // No screen has the strip, so the test gives it a place.
    void showStrip() {
        // Listening starts before the load, because the strip is handed over only in the event's
        // module value.
        overhear({ClientEvent::RECENT_WINNER_MODULE_LOADED});
        model<shell::IRecentWinnerModuleLoaderService>().loadModule();
        const auto strip = heard.at(0)[key::module];
        strip->y = 300;
        strip->setDepth(100);
        dynamic_cast<Sprite&>(find("Client")).addChild(strip);
        context().contextBus.send(ClientEvent::CONFIGURE_RECENT_WINNER_MODULE_COMMANDS);
        wait(100ms);
    }

    // Sends no event: the three minutes are enough for the strip to make its next request.
    void reload(const HttpAnswer& reply) {
        answer("/recent_winners", reply);
        wait(3min);
    }
};

TEST_F(RecentWinnersTest, ShowsTheSevenHighestOfTheFirstTen) {
    enterLobby();
    showStrip();
    EXPECT_EQ(drive::findParts("RecentWinnerWidget/picHolderMc/Bitmap").size(), 7u);

    Json::List records = players(12);
    // Now index 0 comes first, so the first ten are 0 to 9. The highest seven of those are 9 down
    // to 3, and 10 and 11 are left out.
    std::ranges::reverse(records);
    reload(document("RecentWinnerData", records));
    EXPECT_THAT(allTexts("recentWinnerNameTxt"), ElementsAre("PAT9 SMITH", "PAT8 SMITH", "PAT7 SMITH", "PAT6 SMITH",
                                                             "PAT5 SMITH", "PAT4 SMITH", "PAT3 SMITH"));
    stayFor(3h);
    // A request every three minutes would make 61 by now, so the strip must not keep that pace to
    // the end.
    EXPECT_EQ(intercepted.size(), 40u);
}

TEST_F(RecentWinnersTest, FormatsItsTilesAndKeepsThemWhenAReloadFails) {
    enterLobby(Login::facebook);
    showStrip();
    // The winners may also come as an object with keys. The one without a name gets no tile, and
    // index 3 goes before 1.
    reload({.body = replaceFirst(R"({"RecentWinnerData": {
        "a": {"fbId": "1", "fbName": "Christopher Brown", "index": 3, "level": 7, "recentWin": 1000},
        "b": {"fbId": "2", "index": 2},
        "c": {"fbId": "OWN", "fbName": "Ann Lee", "index": 1, "level": 2, "recentWin": 999}}})",
                                 "OWN", model<UserModel>().fbId)});
    reload({.body = std::string(REFUSAL)});
    reload({.body = "<html>"});
    reload({.failure = "timeout"});

    EXPECT_EQ(intercepted.size(), 4u);
    EXPECT_THAT(allTexts("recentWinnerNameTxt"), ElementsAre("CHRISTOPHER B.", "ANN LEE"));
    EXPECT_THAT(allTexts("RecentWinnerWidget/coinsTxt"), ElementsAre("$1,000", "$999.00"));
    EXPECT_THAT(allTexts("RecentWinnerWidget/levelTxt"), ElementsAre("Level 7", "Level 2"));
    EXPECT_EQ(look("RecentWinnerWidget[0]"), "filled");
    EXPECT_EQ(look("RecentWinnerWidget[1]"), "you");

    // Unlike the three failures, this is a valid answer without winners, and it empties the strip.
    reload({.body = "{}"});
    EXPECT_FALSE(sees("RecentWinnerWidget"));
}

TEST_F(RecentWinnersTest, GivesUpQuietlyAfterFiveFailedRequests) {
    enterLobby();
    // Set before the strip is shown, so that its very first request fails too.
    answer("/recent_winners", {.failure = "timeout"});
    showStrip();
    wait(1min);
    EXPECT_EQ(intercepted.size(), 5u);
    EXPECT_THAT(popUps(), testing::IsEmpty());
}

} // namespace
} // namespace vevizir
