/*
 * Exercises the services that post a player's actions: gifts collected and sent, invitations,
 * badges seen, postcards and smaller notices. The fixture logs in, lets the start settle and then
 * overhears the events that tell how a post ended. Most tests answer in the server's place and
 * read the intercepted fields; the last lets the local server judge the requests.
 */
#include "game/service/ServiceTest.h"

namespace vevizir {
namespace {

using namespace testing;

class Post : public ServiceTest {
protected:
    Post() {
        logIn();
        wait(1s);
        overhear({ClientEvent::HTTP_REQUEST_ERROR, ClientEvent::FREE_GIFT_COLLECTED, ClientEvent::FREE_GIFT_POSTED,
                  ClientEvent::INVITATION_POSTED});
    }

    void collect(int id) { model<ICollectFreeGiftPostService>().postData(id, false); }
    void seeBadge(int id) { context().contextBus.send(ClientEvent::BADGE_VIEWED, {key::badgeId = id}); }
    void sendGift(int id) {
        model<IFreeGiftPostService>().postData(
            {SocialEvent::FREE_GIFT_SENT,
             {key::fbRequestId = std::to_string(id), key::recipientFbIds = {"7", "8"}, key::freeGiftType = "coins"}});
    }
    void invite(int id) {
        model<IInvitationsPostService>().postData(
            {SocialEvent::INVITATIONS_SENT,
             {key::requestId = std::to_string(id), key::userIds = "9", key::freeGiftType = ""}});
    }

    using Action = void (Post::*)(int);
    // Pointers to the actions above, so that the tables below can run one test over several
    // services.
    static constexpr Action COLLECT = &Post::collect, SEE_BADGE = &Post::seeBadge, SEND_GIFT = &Post::sendGift,
                            INVITE = &Post::invite;
};

TEST_F(Post, QueuesGoOneAtATimeInOrderAndPastFailures) {
    const std::tuple<Action, const char*, const char*> queues[] = {
        {COLLECT, "/collect_gift", "free_gift_id"},
        {SEE_BADGE, "/badge_viewed", "achievement_id"},
        {SEND_GIFT, "/send_gift", "fb_request_id"},
        {INVITE, "/invite", "fb_request_id"},
    };
    // With a second for each answer, the later posts are asked for while the first is still under
    // way.
    game().http.latency = 1s;
    for (const auto& [action, path, field] : queues) {
        SCOPED_TRACE(path);
        intercepted.clear();
        answer(path, HttpAnswer::failed("timeout"));
        for (int id : {1, 2, 3}) (this->*action)(id);
        // Three were asked for, but only the first has left; the others wait for its answer.
        EXPECT_THAT(posted(field), ElementsAre("1"));
        // Enough for three exchanges of a second each. The fourth post then shows that a queue
        // which has met only failures and run empty still takes new work.
        wait(4s);
        (this->*action)(4);
        wait(2s);
        EXPECT_THAT(posted(field), ElementsAre("1", "2", "3", "4"));
        EXPECT_THAT(posted("authenticity_token"), AllOf(SizeIs(4), Each(model<GameModel>().authenticityToken)));
        // Each failed post is reported once, except for badges, whose failures raise no event.
        EXPECT_THAT(takeHeard(), SizeIs(action == SEE_BADGE ? 0 : 4));
    }
}

TEST_F(Post, OnlyAGoodAnswerCountsAsPosted) {
    // Carries a list of gifted friends besides its error, so a service that read the list without
    // looking for the error would take it for a success.
    constexpr auto REFUSED = R"({"error": {"message": "No."}, "giftedFbUserIds": []})";
    const std::tuple<Action, const char*, std::vector<EventType>> cases[] = {
        {INVITE, R"({"error": null})", {ClientEvent::INVITATION_POSTED}},
        {INVITE, REFUSED, {ClientEvent::HTTP_REQUEST_ERROR}},
        {INVITE, "", {ClientEvent::HTTP_REQUEST_ERROR}},
        {SEND_GIFT, R"({"giftedFbUserIds": ["7", 8]})", {ClientEvent::FREE_GIFT_POSTED}},
        {SEND_GIFT, REFUSED, {ClientEvent::HTTP_REQUEST_ERROR}},
        {SEND_GIFT, "{}", {ClientEvent::HTTP_REQUEST_ERROR}},
        {COLLECT, R"({"UserData": {"coins": 12.5, "tokens": 3}})", {ClientEvent::FREE_GIFT_COLLECTED}},
        {COLLECT, REFUSED, {}},
        {COLLECT, R"({"UserData": {"coins": "many", "tokens": 3}})", {}},
    };
    for (const auto& [action, body, events] : cases) {
        SCOPED_TRACE(body);
        answer("/friends/", {body});
        (this->*action)(1);
        wait(100ms);
        EXPECT_EQ(takeHeard(), events);
    }
    // Three of the cases send a gift, each to friends 7 and 8, who go in one field parted by a
    // comma.
    EXPECT_THAT(posted("recipient_fb_ids"), AllOf(SizeIs(3), Each("7,8")));
    // The ids were answered as the text `"7"` and the number `8`, and both are kept as text. The
    // refused answer's empty list did not replace them.
    EXPECT_THAT(model<FriendModel>().giftedFbUserIds, ElementsAre("7", "8"));
    EXPECT_EQ(model<UserModel>().coins, 12.5);
}

TEST_F(Post, AnAcceptedPostcardsBalancesLeaveWhatWasSpentMeanwhile) {
    UserModel& user = model<UserModel>();
    game().http.latency = 1s;
    answer("/accept_postcard", {R"({"coins": 100, "tokens": 5})"});
    model<IAcceptPostcardPostService>().postData(7);
    // The spin is paid for while the postcard's answer is on its way, so the 100 coins and 5
    // tokens in it don't include the bet. Taking it off leaves 90 and 3; storing the answer as it
    // stands would give the bet back.
    model<BalanceBook>().openSpin(10, 2);
    wait(2s);
    EXPECT_EQ(posted("received_postcard_id"), Values{"7"});
    EXPECT_EQ(user.coins, 90);
    EXPECT_EQ(user.tokens, 3);
}

TEST_F(Post, TheServerTakesEverySmallRequest) {
    model<IPostPageLikedUpdateService>().postData();
    model<IPostNewDestinationViewedService>().postUpdate();
    // `&` and `=` part the fields of a form, so this message arrives whole only if it is escaped.
    context().contextBus.send(ClientEvent::SEND_FEEDBACK, {key::feedbackMessage = "More & better = fun"});
    context().contextBus.send(ClientEvent::REQUEST_LEADERBOARD_DATA);
    context().injector.get<IEndGameService>(IEndGameService::NAME)->requestEndGame();
    wait(100ms);

    for (const char* path : {"/page_liked", "/new_destination_viewed", "/feedback", "/top_players", "/slot/end"}) {
        EXPECT_THAT(requestsTo(path), ElementsAre(Field(&server::ReceivedRequest::refused, false))) << path;
    }
    EXPECT_EQ(requestsTo("/feedback").at(0).parameters["feedback_message"], "More & better = fun");
    EXPECT_THAT(model<LeaderboardModel>().leaderboard(), Not(IsEmpty()));
}

} // namespace
} // namespace vevizir
