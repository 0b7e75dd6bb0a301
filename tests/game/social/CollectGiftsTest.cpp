/*
 * Plays the pop-up in which a returning player collects received gifts, and checks the coins, the
 * posted forms and the social calls that follow. Most tests start with returnTo, which puts gifts
 * on the server in one session and opens a second session where the pop-up shows. The last test
 * instead rewrites the player data on its way to the game, so that ten thousand gifts arrive at
 * once. Expectations take ids and senders from the user model, so they hold whatever ids the
 * server hands out.
 */
#include "FriendsTest.h"

namespace vevizir::social {
namespace {

using server::GiftKind;

class CollectGiftsTest : public FriendsTest {
protected:
    // A returning player, before whom the start-up chain has put these gifts.
    void returnTo(std::initializer_list<GiftKind> gifts, bool fromFriends = true) {
        // This first session gives the server a player to change and to send gifts to; the gifts
        // show after the second login.
        logIn(Login::facebook);
        server().changePlayer({.firstTimer = false});
        for (const GiftKind kind : gifts) server().sendGift(kind, fromFriends);
        quit();
        logIn(Login::facebook);
        network().requestDialog = device::Outcome::accepted;
        // On failure ASSERT_TRUE returns from the enclosing function without a value, so this
        // helper has to be void.
        ASSERT_TRUE(waitFor([&] { return sees("ReceivedGiftWidget"); }));
        // Lets the start-up traffic end before the two reads below throw away what was logged, so
        // that a test sees just the results of its own taps.
        wait(500ms);
        called();
        sent();
    }

    // Counts in the model's list, not in the rows on screen, and at() throws for an index past the
    // end.
    FreeGiftItemVO& gift(std::size_t index) { return *model<UserModel>().freeGifts.at(index); }
    Fields collection(std::size_t index, const char* sendBack) {
        return {{"free_gift_id", std::to_string(gift(index).id)}, {"send_back", sendBack}};
    }
};

TEST_F(CollectGiftsTest, EachGiftIsCollectedOnceAndTheLastClosesThePopUp) {
    returnTo({GiftKind::Coins, GiftKind::Booster});
    const double coins = model<UserModel>().coins;

    tap("onlyCollectButton[0]");
    // This tap and the next hit a gift that is already collected. They must add no coins, no
    // second form and no dialog, which the single DELETE call and the two forms at the end
    // confirm.
    tap("onlyCollectButton[0]");
    tap("collectAndSendButton[0]");
    wait(2s);
    EXPECT_EQ(model<UserModel>().coins, coins + gift(0).coins);
    EXPECT_THAT(socialCalls(), ElementsAre("graph DELETE " + gift(0).fbRequestId));

    // The collected row keeps its place, so [1] is still the second gift.
    tap("collectAndSendButton[1]");
    EXPECT_THAT(socialCalls(), Contains(StartsWith("requestDialog " + gift(1).senderFbId)));
    // The pop-up stays for about a second after the last gift: still there at 900 ms, gone at 1100
    // ms.
    wait(900ms);
    EXPECT_THAT(popUps(), ElementsAre("CollectGiftsPopUpView"));
    wait(200ms);
    EXPECT_THAT(popUps(), Not(Contains("CollectGiftsPopUpView")));

    EXPECT_THAT(postedTo(config().userCollectFreeGiftUrl), ElementsAre(collection(0, "false"), collection(1, "true")));
    EXPECT_THAT(postedTo(config().userCreateFreeGift),
                ElementsAre(Fields{{"recipient_fb_ids", gift(1).senderFbId}, {"gift_type", "booster"}}));
}

TEST_F(CollectGiftsTest, CoinsGoBackAfterASecondOrWhenThePopUpIsClosed) {
    returnTo({GiftKind::Coins, GiftKind::Coins});
    tap("collectAndSendButton[0]");
    // The gift in return waits about a second: nothing is posted at 900 ms, one form at 1100 ms.
    wait(900ms);
    EXPECT_THAT(postedTo(config().userCreateFreeGift), IsEmpty());
    wait(200ms);
    EXPECT_THAT(postedTo(config().userCreateFreeGift), SizeIs(1));

    tap("collectAndSendButton[1]");
    // Closing at once must not lose the gift that still waits, hence two forms. Both the last gift
    // and the button can close the pop-up, yet the hide event may go out just once.
    tap("closeButton");
    wait(2s);
    EXPECT_THAT(postedTo(config().userCreateFreeGift), SizeIs(2));
    EXPECT_EQ(std::ranges::count(sent(), ClientEvent::HIDE_NEW_GIFT_POP_UP.value), 1);
}

TEST_F(CollectGiftsTest, TheGamesOwnGiftShowsItsLogoAndCannotBeReturned) {
    returnTo({GiftKind::Coins}, false);
    EXPECT_EQ(text("senderNameTxt"), "Vevizir Travel Didaz");
    // Stage bounds are floating-point numbers, so the width is compared with a tolerance.
    EXPECT_NEAR(find("ReceivedGiftWidget/picHolderMc/Bitmap").stageBounds().width, 49, 0.01);
    EXPECT_FALSE(sees("collectAndSendButton"));

    tap("sendGiftsButton");
    wait(2s);
    EXPECT_THAT(popUps(), ElementsAre("SendFreeGiftsPopUp"));
    EXPECT_THAT(sent(), Contains(ClientEvent::ALL_STARTUP_POP_UPS_CHECKED.value));
}

TEST_F(CollectGiftsTest, ARebuiltListStartsAtTheTopWithoutWhatWasCollected) {
    returnTo({GiftKind::Coins, GiftKind::Coins, GiftKind::Coins, GiftKind::Coins, GiftKind::Coins});
    const std::string firstSender = text("senderNameTxt");
    wheel(-1000);
    // After scrolling to the end, indexes count the rows in view: [3] is the last row, which is
    // gift 4 of 0 to 4.
    tap("onlyCollectButton[3]");
    EXPECT_EQ(gift(4).status, FreeGiftItemVO::STATUS_ACCEPTED);

    // This event makes the pop-up build its list again. The collected gift drops out, and the four
    // left fit without a scroll bar, so the wheel turn below moves nothing.
    context().contextBus.send(ClientEvent::GIFTED_FB_USERS_RECEIVED,
                              {key::giftedFbUserIds = std::vector{gift(0).senderFbId}});
    wheel(-1000);
    EXPECT_EQ(text("senderNameTxt"), firstSender);
    EXPECT_FALSE(sees("scrollbarMc"));
    EXPECT_TRUE(sees("ReceivedGiftWidget[0]/onlyCollectBigButton")) << "its sender has had a gift today";
    EXPECT_TRUE(sees("ReceivedGiftWidget[1]/collectAndSendButton"));
}

TEST_F(CollectGiftsTest, TenThousandGiftsFromTheGameShowAPageAtATimeAndFetchItsLogoOnce) {
    constexpr std::size_t GIFTS = 10'000;
    logIn(Login::facebook);
    server().changePlayer({.firstTimer = false});
    quit();
    std::string gifts;
    for (std::size_t id = 1; id <= GIFTS; ++id) {
        // Doubled braces print as single ones, and the first field is the separating comma. Id 2
        // gives ,{"id": 2, "status": "new", "coins": 10}, with no sender, which makes it a gift
        // from the game.
        gifts += fmt::format(R"({}{{"id": {}, "status": "new", "coins": 10}})", id == 1 ? "" : ",", id);
    }
    // Captures the string by reference, so it has to outlive the login. An answer without an empty
    // gift list passes unchanged.
    game().http.tamper = [&](const HttpRequest& request, HttpAnswer& answer) {
        constexpr std::string_view NONE = R"("freeGifts":[])";
        const auto at = answer.body.find(NONE);
        if (request.url.find("/player/data") != std::string::npos && at != std::string::npos) {
            answer.body.replace(at, NONE.size(), R"("freeGifts":[)" + gifts + "]");
        }
    };
    logIn(Login::facebook);
    ASSERT_TRUE(waitFor([&] { return sees("ReceivedGiftWidget"); }));
    // Shows that the replacement took hold; without it the row counts below would prove little.
    ASSERT_EQ(model<UserModel>().freeGifts.size(), GIFTS);

    const Sprite& rows = *find("ReceivedGiftWidget").parent();
    // A short way down, far past the end, where scrolling has to stop, and some way back up.
    for (const double pixels : {-237.0, -1'000'000.0, 500.0}) {
        wheel(pixels);
        wait(500ms);
        EXPECT_LE(rows.numChildren(), 5u) << "only the rows in the window";
        EXPECT_TRUE(sees("ReceivedGiftWidget/picHolderMc/Bitmap"));
    }
    wheel(-1'000'000);
    tap("onlyCollectBigButton[3]");
    wait(500ms);
    EXPECT_EQ(model<UserModel>().freeGifts.back()->status, FreeGiftItemVO::STATUS_ACCEPTED);
    // Up and down again by the same distance, which takes the last row out of the window and
    // builds it anew.
    wheel(79);
    wheel(-79);
    EXPECT_TRUE(sees("ReceivedGiftWidget[3]/collectedMc")) << "a row built again shows what was done";
    EXPECT_EQ(requestsTo("vevizir_logo").size(), 1u);
}

} // namespace
} // namespace vevizir::social
