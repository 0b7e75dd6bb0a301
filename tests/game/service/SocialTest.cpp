/*
 * Checks the social service against a scripted local network: what it asks for, which events it
 * announces, and what happens when the network cancels, fails or is gone. A test first enters
 * through the fixture, then sets the script, calls the service and lets time pass. After that it
 * reads either the overheard events or the recorded device calls. The script is shared state: an
 * outcome or tampering hook stays in force until the test changes it, so the order of cases within
 * a test matters.
 */
#include "game/service/ServiceTest.h"

namespace vevizir {
namespace {

using namespace testing;

class Social : public ServiceTest {
protected:
    void enter(Login login = Login::facebook) {
        logIn(login);
        wait(1s);
        // The result is dropped on purpose: taking the recorded calls here empties the record, so
        // later expectations see just what the test itself caused, not the calls of the login.
        called();
    }
    ISocialService& social() { return model<ISocialService>(); }
    device::LocalSocialNetwork::Script& script() { return game().device.localSocial->script; }
};

TEST_F(Social, RequestDialogsOpenOneAtATimeEachWithItsOwnKindAndGiftType) {
    enter();
    overhear({ClientEvent::FB_FRIENDS_WINDOW_CLOSED, SocialEvent::INVITATIONS_SENT, SocialEvent::FREE_GIFT_SENT});
    script().requestDialog = device::Outcome::accepted;
    social().sendFreeGift({"100001", "100002"}, "Title", "Message", "coins");
    social().inviteFriendsToJoinApp({"100003", "100004"}, "Title", "Message", "booster");
    // No time has passed since the two requests, so the second dialog must still be waiting for
    // the first to end.
    EXPECT_THAT(calledWith("social requestDialog"), SizeIs(1));
    wait(1s);

    ASSERT_EQ(heard.size(), 3u);
    EXPECT_THAT(heard[0][key::recipientFbIds], ElementsAre("100001", "100002"));
    EXPECT_EQ(heard[0][key::freeGiftType], "coins");
    EXPECT_EQ(heard[1].type, ClientEvent::FB_FRIENDS_WINDOW_CLOSED);
    // The gift event carries its recipients as a list, while the invitation joins them into one
    // text: "100003" and "100004" become "100003,100004". Each event must keep the gift type of
    // its own request even though both were made before the first dialog closed.
    EXPECT_EQ(heard[2][key::userIds], "100003,100004");
    EXPECT_EQ(heard[2][key::freeGiftType], "booster");
}

TEST_F(Social, ARequestDialogThatSendsNothingEndsTheWait) {
    enter();
    overhear({ClientEvent::FB_FRIENDS_WINDOW_CLOSED, SocialEvent::INVITATIONS_SENT,
              SocialEvent::SOCIAL_WINDOW_CLOSED_BY_USER});
    // The order counts, because settings carry over: the third ending leaves its tampering in
    // place, and the last one removes the network altogether, after which no dialog could be
    // scripted.
    const Callback endings[] = {
        [&] { script().requestDialog = device::Outcome::cancelled; },
        [&] { script().requestDialog = device::Outcome::failed; },
        [&] {
            script().requestDialog = device::Outcome::accepted;
            // An accepted dialog whose notice carries an error code must count as nothing sent.
            script().tamper = [](device::SocialNotice& notice) { notice.errorCode = 4201; };
        },
        [&] { game().device.social.reset(); },
    };
    for (const Callback& arrange : endings) {
        arrange();
        social().inviteFriendsToJoinApp({"100003"}, "Title", "Message");
        wait(100ms);
        // Taking the events also clears them for the next ending. The absence of INVITATIONS_SENT
        // is part of the expectation, since it is overheard too.
        EXPECT_THAT(takeHeard(),
                    ElementsAre(ClientEvent::FB_FRIENDS_WINDOW_CLOSED, SocialEvent::SOCIAL_WINDOW_CLOSED_BY_USER));
    }
}

TEST_F(Social, ARequestDialogThatOutlastsARestartIsAnnouncedOnce) {
    enter();
    // Without a scripted outcome the dialog stays open until its button is tapped, which is what
    // lets it outlast the restart below.
    script().requestDialog.reset();
    social().inviteFriendsToJoinApp({"100003"}, "Title", "Message", "booster");
    context().contextBus.send(ClientEvent::RESTART_APPLICATION, {key::facebook_login = true});
    wait(10s);
    // Listening begins after the restart, so the single event expected must come from the
    // restarted game and still carry the recipient and gift type given before it.
    overhear({SocialEvent::INVITATIONS_SENT, SocialEvent::FREE_GIFT_SENT});
    tap("dialogOkBtn");
    wait(1s);

    ASSERT_THAT(heard, SizeIs(1));
    EXPECT_EQ(heard[0][key::userIds], "100003");
    EXPECT_EQ(heard[0][key::freeGiftType], "booster");
    EXPECT_THAT(requestsTo("/friends/invite"), Contains(Field(&server::ReceivedRequest::refused, false)));
}

TEST_F(Social, PublishingIsGrantedOnlyWhenTheAnswerSaysSo) {
    enter();
    const EventType granted = SocialEvent::PUBLISH_TO_STREAM_PERMISSION_GRANTED;
    const EventType refused = SocialEvent::PUBLISH_TO_STREAM_PERMISSION_NOT_GRANTED;
    overhear({granted, refused});
    // The number 1 grants. The text "0", the value false and an absent member all refuse, so a
    // check for mere presence or for non-empty text would fail here. An empty list announces
    // neither result.
    const std::pair<std::string, std::vector<EventType>> cases[] = {
        {R"([{"publish_actions": 1}])", {granted}},
        {R"([{"publish_actions": "0"}])", {refused}},
        {R"([{"publish_actions": false}])", {refused}},
        {"[{}]", {refused}},
        {"[]", {}},
    };
    for (const auto& [list, events] : cases) {
        // The list is wrapped as the network would send it: [{}] becomes {"data": [{}]}. It is
        // captured by value because the hook stays set beyond this statement.
        script().tamper = [data = Json::parse(list)](auto& notice) { notice.data = Json::object({{"data", data}}); };
        social().checkPublishPermission();
        wait(100ms);
        EXPECT_EQ(takeHeard(), events) << list;
    }
}

TEST_F(Social, TheFriendListIsStoredOrItsFailureReported) {
    enter();
    overhear({SocialEvent::FRIENDS_LOADED, ClientEvent::SOCIAL_API_ERROR});
    social().getFriends();
    wait(100ms);
    const FriendVO& first = *heard.at(0)[key::friends]->at(0);
    EXPECT_THAT(first.profilePictureUrl, EndsWith(first.fbId + "/picture"));
    EXPECT_EQ(heard[0][key::friends], model<FriendModel>().friends());

    script().graphFails = true;
    social().getFriends();
    social().postFbAction("vevizir:visit");
    wait(100ms);
    // The first event is still in the record because it was read above without being taken. Two
    // calls fail but one error is expected, so a failed action post goes unreported.
    EXPECT_THAT(takeHeard(), ElementsAre(SocialEvent::FRIENDS_LOADED, ClientEvent::SOCIAL_API_ERROR));
}

TEST_F(Social, AWallPostNeedsADialogOnlyWithoutThePermission) {
    enter();
    script().feedDialog = device::Outcome::cancelled;
    for (const bool granted : {false, true}) {
        model<UserModel>().grantedPublishPermission = granted;
        social().postToWall("Name", "Caption", "Text", "picture.png", "mega_win");
    }
    // With the permission the post goes straight to the feed, and its link must lead back to the
    // application with the wall post named as the referrer.
    const std::string actionLink = model<GameModel>().facebookAppUrl + "?ref=wallpost";
    EXPECT_THAT(calledWith("social "),
                ElementsAre(StartsWith("social feedDialog"),
                            AllOf(StartsWith("social graph POST me/feed"), HasSubstr(actionLink))));
}

TEST_F(Social, DeletesNothingButARequest) {
    enter();
    // An id becomes the path of a DELETE request, so a slash, a question mark, a dot or an empty
    // id could address something other than one request. Letters, digits, "_" and "-" pass.
    for (const char* id : {"", "me/permissions", "1?method=post", "../me", "12_ab-C"}) social().removeFbRequest(id);
    EXPECT_THAT(calledWith("social "), ElementsAre("social graph DELETE 12_ab-C"));
}

TEST_F(Social, NothingOfAGuestReachesTheNetwork) {
    enter(Login::guest);
    social().getFriends();
    social().checkPublishPermission();
    social().requestPublishPermission();
    social().sendFreeGift({"1"}, "Title", "Message", "coins");
    social().inviteFriendsToJoinApp({"1"}, "Title", "Message");
    social().postToWall("Name", "Caption", "Text", "picture.png", "mega_win");
    social().postFbAction("vevizir:visit");
    social().removeFbRequest("1");
    EXPECT_THAT(called(), IsEmpty());
}

} // namespace
} // namespace vevizir
