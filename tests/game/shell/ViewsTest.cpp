/*
 * Checks single views and their timing: the destination bar, the friends strip, the tutorial
 * balloons and the process notice. Some tests place a view directly on the stage, others enter the
 * lobby and open a destination. Much of it is about overlap: a view is started again while its
 * last animation is still running, and the old one's end must not touch the new.
 */
#include "game/kit/ProcessNotifier.h"
#include "game/shell/view/DestinationLoaderManager.h"
#include "game/shell/view/FooterView.h"
#include "support/GameTest.h"

namespace vevizir::shell {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ShellViews : public GameTest {
protected:
    template <class View>
    std::shared_ptr<View> place() {
        return game().stage.applicationLayer->add<View>();
    }
    void send(const EventType& type) { context().moduleBus.send(type); }
};

TEST_F(ShellViews, TheDestinationBarWeighsItsSteps) {
    const struct {
        unsigned item;
        double loaded, total;
        // The third item moves the bar from 35% to 95% by its share loaded: 35 + 60 * 400 / 800 =
        // 65. A total of 0 after loading has begun gives the full 95%, so the share must not be
        // divided by it unchecked.
        const char* shown;
    } steps[] = {{2, 0, 0, "20%"}, {3, 0, 800, "35%"}, {3, 400, 800, "65%"}, {3, 400, 0, "95%"}, {4, 0, 0, "100%"}};

    DestinationLoaderManager manager;
    manager.initializeLoader(*place<Sprite>());
    for (const auto& step : steps) {
        manager.updateLoader(step.item, step.loaded, step.total);
        // Gives the shown number time to reach its new value.
        wait(600ms);
        EXPECT_EQ(text("loadPercentageTxt"), step.shown);
    }
}

TEST_F(ShellViews, AFadingDestinationBarDoesNotTakeTheNextWithIt) {
    const auto holder = place<Sprite>();
    DestinationLoaderManager manager;
    manager.initializeLoader(*holder);
    manager.destroy();
    // The first bar is still fading here; it is gone by 1800 ms. The wait of 2 s below runs past
    // that point, so a fade that removed the wrong bar would be noticed.
    wait(1200ms);
    manager.initializeLoader(*holder);
    manager.updateLoader(2, 0, 0);
    wait(2s);
    ASSERT_EQ(holder->numChildren(), 1u);
    EXPECT_EQ(manager.loader()->alpha, 1);
    EXPECT_EQ(manager.currentLoadPercentage(), 20);

    manager.destroy();
    wait(1800ms);
    EXPECT_EQ(holder->numChildren(), 0u);
}

TEST_F(ShellViews, TheFriendsStripFliesInExceptForAFirstTimer) {
    const auto footer = place<FooterView>();
    int sounds = 0;
    footer->listen(*footer, SoundEvent::AIRPLANE_IN, [&] { ++sounds; });

    footer->addFriendsLeaderboardToStage(std::make_shared<Sprite>(), false);
    footer->addFriendsLeaderboardToStage(std::make_shared<Sprite>(), true);
    wait(3900ms);
    // The strip still waits off to the side and without a sound. By 5600 ms it has arrived, and
    // one child remains although two strips were added, so the second replaced the first.
    EXPECT_EQ(footer->friendsLeaderboardHolder->x, 1400);
    EXPECT_EQ(sounds, 0);
    wait(1700ms);
    EXPECT_EQ(footer->friendsLeaderboardHolder->x, 0);
    EXPECT_EQ(footer->friendsLeaderboardHolder->numChildren(), 1u);

    footer->destroy();
    game().stage.fullScreenWidth = 1000;
    footer->addFriendsLeaderboardToStage(std::make_shared<Sprite>(), true);
    // Added this way after a fresh start, the strip stands in its place at once. The sound count
    // stays at 1, from the earlier flight.
    EXPECT_EQ(footer->friendsLeaderboardHolder->x, -245);
    wait(6s);
    EXPECT_EQ(sounds, 1);
}

TEST_F(ShellViews, ASecondDestinationResetsTheFirstBoosterBar) {
    enterLobby();
    openDestination();
    // Keeps the address of the bar, to show later that the second destination uses the same
    // object; that is why it must be reset.
    const DisplayObject* bar = &find("GameshopView");
    EXPECT_FALSE(sees("DestinationSelector") || sees("InternalLoginDisplay") || sees("DestinationLoaderWidget"));
    EXPECT_THAT(sent(), Not(Contains("shopping_reset_gameshop_display")));

    tap("backToLobbyButton");
    closePopUps();
    EXPECT_FALSE(sees("Slot") || sees("GameshopView"));
    EXPECT_TRUE(canTap("InternalLoginDisplay/facebookLoginBtn"));

    openDestination();
    EXPECT_EQ(&find("GameshopView"), bar);
    EXPECT_THAT(sent(), Contains("shopping_reset_gameshop_display"));
}

TEST_F(ShellViews, BalloonsLetTapsThroughAndTheLatestTimerHidesThem) {
    enterLobby();
    send(ClientEvent::SHOW_LOBBY_TUTORIAL);
    wait(10s);
    EXPECT_THAT(texts(), Contains(HasSubstr("Hi,")));
    // The balloon is on screen, yet the controls beneath it must still take taps.
    EXPECT_TRUE(canTap("DestinationButton") && canTap("InternalLoginDisplay/facebookLoginBtn"));

    send(ClientEvent::SHOW_MAX_BET_TUTORIAL);
    wait(3s);
    EXPECT_THAT(texts(), Not(Contains(HasSubstr("Hi,"))));
    send(ClientEvent::SHOW_BOOSTERS_TUTORIAL);
    // The timer of the balloon before this one started 3 s earlier and must not hide it. It is
    // visible at 6400 ms and gone by 6600 ms, counted from its own start.
    wait(6400ms);
    EXPECT_TRUE(sees("boostersMc"));
    wait(200ms);
    EXPECT_FALSE(sees("Tutorial"));
}

TEST_F(ShellViews, TheHintToSpinDoesNotFollowThePlayerIntoTheLobby) {
    enterLobby();
    openDestination();
    // Without this the final check could pass because no hint was ever shown.
    ASSERT_TRUE(sees("Tutorial"));
    leaveDestination();
    EXPECT_FALSE(sees("Tutorial"));
}

TEST_F(ShellViews, ANewNoticeIsNotHiddenByTheEndOfTheLast) {
    const auto notifier = place<ProcessNotifier>();
    bool closed = false;
    notifier->show("Sending...");
    notifier->hide("Sent", true, [&] { closed = true; });
    wait(1s);
    notifier->show("Sending again...");
    // Runs past the moment when the first hide would have ended. The new notice has to stay fully
    // visible, and the first callback must never be called.
    wait(3s);
    EXPECT_TRUE(notifier->visible && notifier->alpha == 1 && !closed);

    notifier->hide("Sent", true, [&] { closed = true; });
    // Left undisturbed, the same hide completes within 2100 ms and then calls back.
    wait(2100ms);
    EXPECT_TRUE(!notifier->visible && closed);
}

} // namespace
} // namespace vevizir::shell
