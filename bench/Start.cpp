#include "Bench.h"

#include "game/event/ClientEvent.h"
#include "game/event/SlotEvent.h"

#include <cstdio>
#include <unistd.h>

namespace vevizir::bench {
namespace {

constexpr int RUNS = 5;

// How long a player waits: the work, drawing included, and whatever game time it lets pass.
Millis waitOf(WatchedPlayer& player, const Callback& work) {
    const Millis before = player.game().loop.now();
    return timeOf(work) + (player.game().loop.now() - before);
}

Millis startProcess() {
    const std::string command = fmt::format("exec /proc/{}/exe --show-login-buttons", getpid());
    std::unique_ptr<FILE, int (*)(FILE*)> child(nullptr, pclose);
    return timeOf([&] {
        child.reset(popen(command.c_str(), "r"));
        if (!child || std::fgetc(child.get()) == EOF) fail("the game did not start");
    });
}

void reportMedian(std::string_view name, const std::function<Millis()>& run) {
    std::vector<double> times;
    for (int i = 0; i < RUNS; ++i) times.push_back(run().count());
    report(name, percentile(times, 0.5));
}

} // namespace

void showLoginButtons() {
    WatchedPlayer player;
    player.launch();
    if (!player.waitFor([&] { return player.canTap("playAsGuestBtn"); })) fail("no login buttons came");
    usleep(static_cast<useconds_t>(player.game().loop.now() / 1us));
    report("shown", 1);
}

void measureStart() {
    reportMedian("start_ms", startProcess);

    reportMedian("login_to_ready_ms", [] {
        WatchedPlayer player;
        player.launch();
        player.wait(1s);
        return waitOf(player, [&] {
            player.tap("playAsGuestBtn");
            player.until(ClientEvent::GAME_READY);
        });
    });

    WatchedPlayer player;
    player.arriveSeasoned();
    int destination = 0;
    reportMedian("open_destination_ms", [&] {
        player.openDestination(destination); // fills the cache
        player.leaveDestination();
        const std::string poster = player.showPoster(destination++);
        const Millis wait = waitOf(player, [&] {
            player.tap(poster);
            player.until(SlotEvent::SLOT_READY);
        });
        player.wait(3s);
        player.closePopUps();
        player.leaveDestination();
        return wait;
    });
}

} // namespace vevizir::bench
