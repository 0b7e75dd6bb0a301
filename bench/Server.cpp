#include "Bench.h"

#include "engine/framework/Context.h"
#include "game/model/game/GameModel.h"
#include "server/Simulation.h"

namespace vevizir::bench {
namespace {

constexpr int SIMULATED_SPINS = 1'000'000;
constexpr int TIMED_SPINS = 1000;

// From sending a spin's request to having its answer, over real HTTP and with the commit to the disk.
void measureSpinAnswers() {
    WatchedPlayer player;
    player.arriveSeasoned();
    player.openDestination();
    const HttpRequest request{.url = player.context().injector.get<GameModel>()->spinRequestUrl(),
                              .fields = {{"lines_bet", "9"}, {"amount_bet", "1"}},
                              .changesState = true};

    HttpLoader loader(player.context());
    std::vector<double> times;
    for (int spin = 0; spin < TIMED_SPINS; ++spin) {
        std::string answer;
        loader.load(request, {.onComplete = [&](const std::string& body) { answer = body; }});
        times.push_back(timeOf([&] { player.game().http.settle(); }).count());
        if (answer.find("SpinResult") == answer.npos) fail("a spin was refused: {}", answer);
    }
    report("spin_answer_ms", percentile(times, 0.5));
}

} // namespace

void measureServer() {
    measureSpinAnswers();
    for (const server::SimulationResult& result : server::simulate(app::shareFolder() / "world", SIMULATED_SPINS, 1)) {
        report(result.destination + "_return_percent", 100 * result.payback);
        report(result.destination + "_hit_percent", 100 * result.hitRate);
    }
}

} // namespace vevizir::bench
