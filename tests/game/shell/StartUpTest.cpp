/*
 * Checks the start as the player sees it: login screen, loader, pop-ups and the way into the
 * lobby. A test launches the game, sets the network's delay, the settings or the scripted Facebook
 * outcome, and then waits for a named event before it looks at the screen. Settings read at launch
 * have to be changed before it. The saved login outlives quitting, which is how the tests for
 * returning players work.
 */
#include "game/model/Models.h"
#include "game/service/persistence/MobilePersistenceService.h"
#include "support/GameTest.h"

namespace vevizir::shell {
namespace {

using device::Outcome;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class StartUp : public GameTest {
protected:
    void launchToLoginScreen() {
        launch();
        // Waits for the button and not just the screen, since the buttons appear later, once the
        // configuration has arrived.
        ASSERT_TRUE(waitFor([&] { return canTap("playAsGuestBtn"); }, 1s));
    }
    void answerLoginWith(Outcome outcome) { game().device.localSocial->script.login = outcome; }
};

TEST_F(StartUp, TheLoginButtonsWaitForTheConfigurationAndTheScreenComesToRest) {
    // The delay is longer than the first wait, so at 400 ms the screen is up while the
    // configuration is still on its way.
    game().http.latency = 500ms;
    launch();
    wait(400ms);
    EXPECT_TRUE(sees("LoginSelectorDisplay"));
    EXPECT_FALSE(sees("playAsGuestBtn") || sees("facebookLoginBtn"));

    wait(4s);
    EXPECT_TRUE(canTap("playAsGuestBtn") && canTap("facebookLoginBtn"));
    const Pixels atRest = screen();
    for (int look = 0; look < 10; ++look) {
        // Ten looks, 250 ms apart, must match pixel for pixel; any animation still running after
        // the start would show up here.
        wait(250ms);
        EXPECT_TRUE(screen().data == atRest.data);
    }
}

TEST_F(StartUp, TheLoaderFollowsTheFiveItemsAndKeepsTapsFromTheLobbyUntilItHasFaded) {
    launchToLoginScreen();
    // Slow answers keep the steps apart, so that each percentage can be read before the next item
    // arrives.
    game().http.latency = 1s;
    tap("playAsGuestBtn");
    EXPECT_EQ(text("loadPercentageTxt"), "0%");

    until(ClientEvent::USER_AUTH_DATA_RECEIVED);
    // The number moves towards its new value over time, so it is read after a pause and not on the
    // event itself.
    wait(600ms);
    EXPECT_EQ(text("loadPercentageTxt"), "20%");
    until(ClientEvent::USER_DATA_RECEIVED);
    wait(600ms);
    // Each of the five items is worth 20%, so 60% means that three have arrived.
    EXPECT_EQ(text("loadPercentageTxt"), "60%");
    EXPECT_NEAR(find("loaderBar").width(), 258, 0.01);

    until(ClientEvent::GAME_READY);
    wait(1700ms);
    EXPECT_EQ(text("loadPercentageTxt"), "100%");
    // At 100% the loader is still fading and has to keep catching taps. The first-timer check is
    // held back as well, until between 1700 and 1800 ms after GAME_READY.
    EXPECT_FALSE(canTap("DestinationButton"));
    EXPECT_THAT(sent(), Not(Contains("check_first_timer")));
    wait(100ms);
    EXPECT_FALSE(sees("MainLoaderWidget"));
    EXPECT_THAT(sent(), Contains("check_first_timer"));
}

TEST_F(StartUp, AGuestIsAskedAgainAndGetsTheSameAccount) {
    logIn();
    const auto guest = server().player().id;
    EXPECT_TRUE(sees("InternalLoginDisplay"));

    quit();
    launchToLoginScreen();
    tap("playAsGuestBtn");
    until(ClientEvent::GAME_READY);
    EXPECT_EQ(server().player().id, guest);
}

TEST_F(StartUp, ARememberedFacebookLoginNeverShowsTheLoginScreen) {
    logIn(Login::facebook);
    const auto player = server().player().id;
    EXPECT_FALSE(sees("InternalLoginDisplay"));

    quit();
    launch();
    // Looked at directly after the launch, with no wait, so the login screen may not appear even
    // for a moment.
    EXPECT_FALSE(sees("LoginSelectorDisplay"));
    EXPECT_TRUE(sees("MainLoaderWidget"));
    until(ClientEvent::GAME_READY);
    EXPECT_EQ(server().player().id, player);
}

TEST_F(StartUp, ATokenCannotAddToTheQuery) {
    // Put into an address unencoded, the "&" would end the token and turn the rest into a
    // parameter of its own.
    MobilePersistenceService::StoreGuestLogInData(true, "a&injected=1");
    launchToLoginScreen();
    tap("playAsGuestBtn");
    until(ClientEvent::HTTP_REQUEST_ERROR);
    const auto logins = requestsTo("/login/");
    // Exactly one login was attempted, so the check below looks at the request that really carried
    // the token.
    ASSERT_THAT(logins, SizeIs(1));
    EXPECT_FALSE(logins[0].parameters.contains("injected"));
}

TEST_F(StartUp, ACancelledFacebookLoginOffersTheChoiceAgain) {
    launchToLoginScreen();
    answerLoginWith(Outcome::cancelled);
    tap("facebookLoginBtn");
    wait(100ms);
    // Without a login there is nothing to load, so the loader must give the screen back to the
    // buttons.
    EXPECT_FALSE(sees("MainLoaderWidget"));

    answerLoginWith(Outcome::accepted);
    tap("facebookLoginBtn");
    until(ClientEvent::CHECK_FIRST_TIMER);
    EXPECT_FALSE(model<GameModel>().isGuest);
}

TEST_F(StartUp, NothingIsRequestedOfflineAndTheStartGoesOnWhenTheConnectionIsBack) {
    setOnline(false);
    launch();
    wait(5s);
    // Five seconds without one request: the start waits for the connection instead of failing and
    // trying again.
    EXPECT_THAT(server().requests(), IsEmpty());
    EXPECT_THAT(popUps(), ElementsAre("ErrorPopUpView"));
    EXPECT_FALSE(sees("playAsGuestBtn"));

    setOnline(true);
    wait(1s);
    EXPECT_THAT(popUps(), IsEmpty());
    tap("playAsGuestBtn");
    until(ClientEvent::GAME_READY);
}

TEST_F(StartUp, WithoutAClientConfigUrlTheLocalServerIsAskedAsAPhone) {
    ASSERT_EQ(game().settings->clientConfigURL, "");
    launchToLoginScreen();
    const auto asked = requestsTo("/game/game_config.json");
    ASSERT_THAT(asked, SizeIs(1));
    // Compares the whole set of parameters, so an additional one would fail the test too.
    EXPECT_EQ(asked[0].parameters, (std::map<std::string, std::string>{{"is_mobile", "true"}}));
    EXPECT_FALSE(asked[0].refused);
}

TEST_F(StartUp, OnlyTheFirstFailureOfEachKindOpensAnErrorPopUp) {
    // An address the server does not know makes the configuration fail, which is the first error
    // of its kind.
    game().settings->clientConfigURL = server().origin() + "/nowhere";
    launch();
    wait(1s);
    EXPECT_THAT(popUps(), ElementsAre("ErrorPopUpView"));
    EXPECT_FALSE(sees("playAsGuestBtn"));

    context().moduleBus.send(ClientEvent::HTTP_REQUEST_ERROR, {key::error = "again"});
    // The second HTTP error adds no pop-up, while the social one below is the first of its kind
    // and does.
    EXPECT_THAT(popUps(), SizeIs(1));
    context().moduleBus.send(ClientEvent::SOCIAL_API_ERROR, {key::error = "another kind"});
    EXPECT_THAT(popUps(), SizeIs(2));
}

TEST_F(StartUp, OnlyTheExactWordTrueSetsALaunchFlag) {
    // Three near-alike texts, of which one matches exactly; neither capitals nor "1" may count as
    // true.
    game().settings->promoExpired = "true";
    game().settings->alreadyParticipated = "TRUE";
    game().settings->showGiftPostcardPopup = "1";
    launch();
    const UserModel& user = model<UserModel>();
    EXPECT_TRUE(user.promoExpired);
    EXPECT_FALSE(user.alreadyParticipatedInPromo || user.showGiftPostcardPopup);
}

TEST_F(StartUp, RepeatedAnswersDoNotMakeTheGameReadyTwice) {
    logIn();
    sent();
    // Both items were already counted during the login, so hearing of them again must not raise
    // the count or finish the loading anew.
    context().contextBus.send(ClientEvent::USER_AUTH_DATA_RECEIVED);
    context().contextBus.send(ClientEvent::LEVEL_UP_DATA_RECEIVED);
    wait(900ms);
    EXPECT_THAT(sent(), Not(Contains("game_ready")));
    EXPECT_EQ(text("loadPercentageTxt"), "100%");
}

} // namespace
} // namespace vevizir::shell
