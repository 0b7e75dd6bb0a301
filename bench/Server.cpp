#include "Bench.h"

#include "engine/framework/Context.h"
#include "game/model/game/GameModel.h"
#include "server/Simulation.h"
#include "support/Crowd.h"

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

// The slowest of ten ordinary requests while 200 idle clients and 6 slow ones, which send a line of a request's head
// every 2 s, are connected to the server.
void measureCrowdedRequests() {
    constexpr int REQUESTS = 10;
    WatchedPlayer player;
    const int port = player.server().port();
    const std::string path = "/game/game_config.json";
    const Crowd crowd(port, path, 200, 6, 2s);
    std::this_thread::sleep_for(2500ms); // until each slow client has sent a second line

    std::vector<double> times;
    for (int request = 0; request < REQUESTS; ++request) {
        times.push_back(timeOf([&] {
                            RawConnection connection(port);
                            connection.send(RawConnection::headStart("GET", path) + "\r\n");
                            if (!connection.receive(60s).starts_with("HTTP/1.1 200")) fail("no answer in a crowd");
                        }).count());
    }
    report("crowded_request_ms", percentile(times, 1));
}

} // namespace

void measureServer() {
    measureSpinAnswers();
    measureCrowdedRequests();
    for (const server::SimulationResult& result : server::simulate(app::shareFolder() / "world", SIMULATED_SPINS, 1)) {
        report(result.destination + "_return_percent", 100 * result.payback);
        report(result.destination + "_hit_percent", 100 * result.hitRate);
    }
}

} // namespace vevizir::bench
