/*
 * Checks what runs in the background of a logged-in game: the idle timer, the connection watch
 * with its queue of held events, and the first analytics events. Time is moved by jumping the game
 * loop forward or by short waits.
 */
#include "game/service/ServiceTest.h"

namespace vevizir {
namespace {

using namespace testing;

using Watch = ServiceTest;

TEST_F(Watch, TwoHoursAfterTheLastInputTheGameRestarts) {
    logIn();
    overhear({ClientEvent::RESTART_APPLICATION});
    const auto skip = [&](Millis time) { game().loop.advanceTo(game().loop.now() + time); };
    // Each jump stays a minute under the limit. Were a movement, a key press or a key release not
    // counted as input, two jumps would add up to 238 minutes and restart the game.
    skip(119min);
    hover({1, 1});
    skip(119min);
    game().stage.input.key(KeyCode::other);
    skip(119min);
    game().stage.input.releaseKey(KeyCode::other);
    skip(119min);
    EXPECT_THAT(heard, IsEmpty());
    // 119 minutes have already passed since the key was released, so this makes 120 minutes and
    // one second.
    skip(1min + 1s);
    ASSERT_THAT(heard, SizeIs(1));
    EXPECT_FALSE(heard[0][key::facebook_login]);
}

TEST_F(Watch, OfflineOnePopUpShowsAndHeldEventsWaitForTheConnection) {
    constexpr EventType first{"Test", "first"}, second{"Test", "second"}, urgent{"Test", "urgent"};
    logIn();
    overhear({ClientEvent::SHOW_WIFI_ERROR_POP_OP, ClientEvent::HIDE_ERROR_POP_UP, first, second, urgent});
    auto& watch = model<INetworkStatusService>();
    setOnline(false);
    wait(100ms);
    watch.queueEvent(first);
    watch.queueEvent(second);
    // Queued last with the flag set, this event is nevertheless delivered before the other two,
    // which keep their own order.
    watch.queueEvent(urgent, true);
    watch.checkNetworkStatus();
    // None of the queued events may be heard while offline, and the extra check must not open a
    // second pop-up.
    EXPECT_THAT(takeHeard(), ElementsAre(ClientEvent::SHOW_WIFI_ERROR_POP_OP));

    setOnline(true);
    wait(100ms);
    watch.checkNetworkStatus();
    EXPECT_THAT(takeHeard(), ElementsAre(ClientEvent::HIDE_ERROR_POP_UP, urgent, first, second));
}

TEST_F(Watch, AnalyticsBeginWithTheLaunch) {
    logIn();
    const Values events = calledWith("analytics event");
    EXPECT_EQ(events.at(0), "analytics event App Launch");
    EXPECT_EQ(events.at(1), "analytics event tracking_category_client tracking_action_game_loaded");
    EXPECT_THAT(events, Contains(EndsWith("tracking_action_load_user_data tracking_label_loaded")));
}

} // namespace
} // namespace vevizir
