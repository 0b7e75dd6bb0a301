/*
 * Checks the pop-ups that tell the player something or ask for a message: errors, the lost
 * connection, feedback and the recent winner. The tests send the event that a failing or finished
 * part of the game would send, then look at the open pop-ups, the requests and the events that
 * result.
 */
#include "game/popup/PopUpTest.h"

namespace vevizir::popup {
namespace {

class Notices : public PopUpTest {
protected:
    Notices() { enterQuietLobby(Login::facebook); }
};

TEST_F(Notices, EachKindOfFailureIsReportedOnce) {
    for (int round = 0; round < 2; ++round) {
        sendOnModule(ClientEvent::HTTP_REQUEST_ERROR);
        sendOnModule(ClientEvent::SOCIAL_API_ERROR);
    }
    // Four failures give two pop-ups and two tracking events, since the second round repeats kinds
    // already reported.
    EXPECT_THAT(popUps(), ElementsAre("ErrorPopUpView", "ErrorPopUpView"));
    EXPECT_EQ(sentAmong({ClientEvent::CLIENT_TRACK_EVENT}).size(), 2u);
    EXPECT_EQ(text("ErrorPopUpView/titleTxt"), "CONNECTION FAILURE");
    EXPECT_TRUE(sees("contactUsTxt"));
}

TEST_F(Notices, AnExpiredSessionHasNoContactLine) {
    sendOnContext(ClientEvent::CLIENT_SESSION_EXPIRED);
    EXPECT_EQ(text("ErrorPopUpView/titleTxt"), "SESSION EXPIRED");
    EXPECT_FALSE(sees("contactUsTxt"));
}

TEST_F(Notices, TheLostConnectionCoversOtherPopUpsUntilItIsBack) {
    sendOnModule(ClientEvent::INSUFFICIENT_COINS);
    setOnline(false);
    wait(1s);
    EXPECT_EQ(text("ErrorPopUpView/titleTxt"), "INTERNET REQUIRED");
    // The button belongs to the pop-up opened first, which stays open underneath but cannot be
    // reached.
    EXPECT_FALSE(canTap("noThanksButton"));

    setOnline(true);
    wait(1s);
    tap("noThanksButton");
    EXPECT_THAT(popUps(), IsEmpty());
}

TEST_F(Notices, FeedbackIsSentOnlyWhenSomethingWasTyped) {
    sendOnContext(ClientEvent::SHOW_FEEDBACK_POP_UP);
    wait(2s);
    tap("sendBtn"); // the prompt is no message
    // Touching the field removes the prompt, so this second attempt sends an empty text.
    tap("feedbackMessageTxt");
    tap("sendBtn");
    EXPECT_THAT(popUps(), ElementsAre("FeedbackPopUpView"));

    tap("feedbackMessageTxt");
    type("More trains & boats");
    tap("sendBtn");
    wait(1s);
    EXPECT_THAT(popUps(), IsEmpty());
    const auto posts = requestsTo("feedback");
    ASSERT_EQ(posts.size(), 1u);
    // The ampersand must arrive as part of the message and not split the parameters.
    EXPECT_EQ(posts[0].parameters.at("feedback_message"), "More trains & boats");
}

TEST_F(Notices, ThePopUpsThatNothingOpensCanBeLeft) {
    for (const EventType& show : {ClientEvent::SHOW_FEEDBACK_POP_UP, ClientEvent::SHOW_RECENT_WINNER_POPUP}) {
        sendOnContext(show);
        wait(2s);
        tap(popUps().at(0) + "/closeBtn");
        EXPECT_THAT(popUps(), IsEmpty()) << show.value;
    }
}

TEST_F(Notices, AHideEventCanLeadOnToTheInvitations) {
    sendOnContext(ClientEvent::SHOW_RECENT_WINNER_POPUP);
    sendOnModule(ClientEvent::HIDE_RECENT_WINNER_POPUP); // names no pop-up
    // Finding the pop-up here also shows that the event without an owner left it open.
    const auto popUp = shared(find("RecentWinnerPopUp"));

    sendOnModule(
        {ClientEvent::HIDE_RECENT_WINNER_POPUP, {key::panelOwner = popUp, key::showInviteFriendsPopUp = true}});
    EXPECT_THAT(popUps(), Not(Contains("RecentWinnerPopUp")));
    expectSentInOrder({ClientEvent::SHOW_INVITE_FRIENDS_POPUP});
}

} // namespace
} // namespace vevizir::popup
