/*
 * Checks that a restart tears the running game down completely and builds a new one that keeps
 * what the player would expect: account, kind of login and sound setting. A restart comes from the
 * footer's button, from two idle hours or from an event sent directly. In between there is a
 * moment without a context, so tests wait for the login screen or the loader before touching
 * models again. Old objects are watched through weak pointers, which do not keep them alive.
 */
#include "engine/display/Clip.h"
#include "game/model/Models.h"
#include "game/service/sound/SoundModel.h"
#include "support/GameTest.h"

namespace vevizir::shell {
namespace {

using device::Outcome;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class Restart : public GameTest {
protected:
    void idleUntilRestart() {
        // The movement starts the idle count afresh, so the times below are measured from here:
        // nothing at 119 minutes 59 seconds, and at 120 minutes 1 second the old context is gone
        // with no new one yet.
        hover({480, 60});
        wait(120min - 1s);
        ASSERT_FALSE(sees("MainLoaderWidget"));
        wait(2s);
        ASSERT_EQ(game().context(), nullptr);
    }
    void restart(bool facebookLogin) {
        context().contextBus.send(ClientEvent::RESTART_APPLICATION, {key::facebook_login = facebookLogin});
    }
    void logInAgainAsGuest() {
        ASSERT_TRUE(waitFor([&] { return canTap("playAsGuestBtn"); }, 2s));
        tap("playAsGuestBtn");
        until(ClientEvent::CHECK_FIRST_TIMER);
        // Pop-ups shown after the login would cover the lobby and catch the taps that follow.
        closePopUps();
    }
};

TEST_F(Restart, TheFootersButtonTakesAGuestToTheFacebookLogin) {
    enterLobby();
    const std::weak_ptr<Context> oldContext = game().context();
    tap("InternalLoginDisplay/facebookLoginBtn");

    wait(1400ms);
    EXPECT_TRUE(oldContext.expired());
    EXPECT_EQ(game().context(), nullptr);
    EXPECT_EQ(text("loadPercentageTxt"), "0%");
    EXPECT_FALSE(sees("DestinationSelector"));

    // Empties the record of sent events, so that the next look covers the time from here on.
    sent();
    wait(1s);
    EXPECT_FALSE(sees("LoginSelectorDisplay"));
    // At 2400 ms after the tap the social service has not been started; at 2600 ms, after the next
    // wait, it must have been.
    EXPECT_THAT(sent(), Not(Contains("init_social_service")));
    wait(200ms);
    EXPECT_THAT(sent(), Contains("init_social_service"));

    until(ClientEvent::CHECK_FIRST_TIMER);
    EXPECT_FALSE(model<GameModel>().isGuest);
    EXPECT_FALSE(sees("InternalLoginDisplay"));
}

TEST_F(Restart, AGuestWhoCancelsThatLoginCanGoOnAsBefore) {
    enterLobby();
    const auto guest = server().player().id;
    game().device.localSocial->script.login = Outcome::cancelled;
    tap("InternalLoginDisplay/facebookLoginBtn");
    until(ClientEvent::SOCIAL_LOGIN_CANCELLED);

    logInAgainAsGuest();
    // The saved guest login must survive both the restart and the attempt with Facebook.
    EXPECT_EQ(server().player().id, guest);
    EXPECT_TRUE(canTap("InternalLoginDisplay/facebookLoginBtn"));
}

TEST_F(Restart, AnIdleGuestIsOfferedTheLoginScreen) {
    enterLobby();
    idleUntilRestart();
    sent();
    wait(5s);
    EXPECT_TRUE(canTap("playAsGuestBtn"));
    // An idle restart of a guest leads to the choice of login; starting the social service would
    // mean that Facebook was chosen for the player.
    EXPECT_THAT(sent(), Not(Contains("init_social_service")));
}

TEST_F(Restart, AnIdleFacebookPlayerIsBackWithoutATap) {
    enterLobby(Login::facebook);
    const auto player = server().player().id;
    idleUntilRestart();
    // Waits for whichever comes first, the login screen or the end of the loader, so that even a
    // brief login screen would be caught by the next line.
    EXPECT_TRUE(waitFor([&] { return sees("LoginSelectorDisplay") || !sees("MainLoaderWidget"); }));
    EXPECT_FALSE(sees("LoginSelectorDisplay"));
    wait(3s);
    EXPECT_FALSE(sees("MainLoaderWidget"));
    EXPECT_EQ(server().player().id, player);
}

TEST_F(Restart, LeavesNothingOfAnOpenSlotAndTellsTheServerNothing) {
    enterLobby();
    openDestination();
    model<GameModel>().showInAppAd = true;
    context().moduleBus.send(ClientEvent::SHOW_IN_APP_OFFER_POPUP);
    wait(1s);
    // The two layers of proof belong together: the emptiness expected after the restart means
    // something because these were filled before it.
    ASSERT_THAT(game().stage.deviceLayer->children(), Not(IsEmpty()));
    ASSERT_THAT(game().mixer.channels(), Not(IsEmpty()));
    const std::weak_ptr<DisplayObject> slot = shared(find("Slot"));
    // The domain holds the loaded classes of the slot; if it did not expire, the package would
    // stay in memory after each restart.
    const std::weak_ptr<const ClassDomain> package = dynamic_cast<Clip&>(find("spinBtn")).clipClass().domain;
    const auto requests = server().requests().size();

    restart(false);
    wait(1s);
    EXPECT_TRUE(slot.expired());
    EXPECT_TRUE(package.expired());
    EXPECT_THAT(game().stage.deviceLayer->children(), IsEmpty());
    EXPECT_THAT(game().stage.popUpLayer->children(), IsEmpty());
    EXPECT_THAT(game().mixer.channels(), IsEmpty());
    // The same number of requests as before: leaving the slot this way sends nothing to the
    // server.
    EXPECT_EQ(server().requests().size(), requests);

    logInAgainAsGuest();
    EXPECT_TRUE(canTap("InternalLoginDisplay/facebookLoginBtn"));
    openDestination();
    EXPECT_TRUE(sees("GameshopView"));
}

TEST_F(Restart, TheSoundStillFollowsItsButtonAndTheFocus) {
    // Looks the model up at each call, because a restart replaces it together with its context.
    const auto muted = [&] { return model<SoundModel>().soundMuted(); };
    enterLobby();
    tap("soundButton");
    restart(false);
    logInAgainAsGuest();
    EXPECT_TRUE(muted());
    game().stage.raise(StageEvent::ACTIVATE);
    // Regaining focus must not undo a mute that the player chose with the button.
    EXPECT_TRUE(muted());

    tap("soundButton");
    EXPECT_FALSE(muted());
    game().stage.raise(StageEvent::DEACTIVATE);
    EXPECT_TRUE(muted());

    // The player comes back at the login screen, where no sound request is heard.
    restart(false);
    game().stage.raise(StageEvent::ACTIVATE);
    logInAgainAsGuest();
    // The mute that came from losing focus must not outlive it, even though the focus returned
    // between two contexts.
    EXPECT_FALSE(muted());
    EXPECT_EQ(game().mixer.volume(), 1);
}

} // namespace
} // namespace vevizir::shell
