#include "Bench.h"

#include "game/event/SlotEvent.h"

#include <algorithm>
#include <cmath>

namespace vevizir::bench {

void report(std::string_view name, double value) {
    fmt::print("{} {:g}\n", name, std::round(value * 100) / 100);
    std::fflush(stdout);
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(std::ceil(share * values.size())) - 1);
}

Millis timeOf(const Callback& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

WatchedPlayer::WatchedPlayer(const std::filesystem::path& dataFolder)
    : Player({.dataFolder = dataFolder, .seed = 1}, FIXED_DATE) {
    onFrame = [this] { framesDrawn += renderer.present(game().stage.drawList()); };
}

void WatchedPlayer::arriveSeasoned() {
    logIn(Login::facebook);
    server().changePlayer({.coins = 50'000'000, .tokens = 500, .level = 30, .firstTimer = false});
    quit();
    enterLobby(Login::facebook);
}

void WatchedPlayer::spin(server::Outcome outcome) {
    server().forceNextSpin(outcome);
    tap("spinBtn");
    until(SlotEvent::SPIN_COMPLETED);
}

} // namespace vevizir::bench
