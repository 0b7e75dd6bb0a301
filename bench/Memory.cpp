#include "Bench.h"

#include <fstream>
#include <malloc.h>

namespace vevizir::bench {
namespace {

constexpr int DESTINATIONS = 6;
constexpr int SETTLED_AFTER = 20; // visits
constexpr int VISITS = 200;

// A figure of the process's memory, in megabytes.
double megabytes(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes; word == figure && status >> kilobytes) return kilobytes / 1024;
    }
    fail("the system does not tell {}", figure);
}

// Without what the allocator merely holds on to, in which a leak could hide.
double megabytesInUse() {
    malloc_trim(0);
    return megabytes("VmRSS:");
}

void visit(WatchedPlayer& player, int destination, server::Outcome outcome) {
    player.openDestination(destination);
    player.spin(outcome);
    player.wait(1s);
    player.closePopUps();
    player.leaveDestination();
    player.forget();
    player.server().forgetRequests();
}

} // namespace

void measureMemory() {
    WatchedPlayer player;
    player.arriveSeasoned();
    for (int destination = 0; destination < DESTINATIONS; ++destination) {
        visit(player, destination, destination % 2 ? server::Outcome::MegaWin : server::Outcome::BigWin);
    }
    report("peak_rss_mb", megabytes("VmHWM:"));

    // From here a few frames a second are enough to make and drop every texture.
    player.onFrame = [draw = player.onFrame, frame = 0]() mutable {
        if (++frame % 15 == 0) draw();
    };
    double settled = 0;
    for (int count = DESTINATIONS + 1; count <= VISITS; ++count) {
        visit(player, count % DESTINATIONS, count % 2 ? server::Outcome::NoWin : server::Outcome::SmallWin);
        if (count == SETTLED_AFTER) settled = megabytesInUse();
    }
    report("rss_growth_mb", megabytesInUse() - settled);
}

} // namespace vevizir::bench
