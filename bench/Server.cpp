#include "Bench.h"

#include "engine/framework/Context.h"
#include "game/model/game/GameModel.h"
#include "server/Simulation.h"
#include "server/base/Random.h"
#include "server/storage/Database.h"
#include "support/Crowd.h"
#include "support/TemporaryFolder.h"

namespace vevizir::bench {
namespace {

constexpr int SIMULATED_SPINS = 1'000'000;
constexpr int TIMED_SPINS = 1000;
constexpr int RANKED_PLAYERS = 30'000;
constexpr int TIMED_RANKINGS = 200;

// The time of one HTTP request that the player's game makes, and its answer, which must hold `expected`.
double answerTime(WatchedPlayer& player, const HttpRequest& request, std::string_view expected) {
    HttpLoader loader(player.context());
    std::string answer;
    loader.load(request, {.onComplete = [&](const std::string& body) { answer = body; }});
    const double time = timeOf([&] { player.game().http.settle(); }).count();
    if (answer.find(expected) == answer.npos) fail("a request to {} was refused: {}", request.url, answer);
    return time;
}

// From sending a spin's request to having its answer, over real HTTP and with the commit to the disk.
void measureSpinAnswers() {
    WatchedPlayer player;
    player.arriveSeasoned();
    player.openDestination();
    const HttpRequest request{.url = player.context().injector.get<GameModel>()->spinRequestUrl(),
                              .fields = {{"lines_bet", "9"}, {"amount_bet", "1"}},
                              .changesState = true};

    std::vector<double> times;
    for (int spin = 0; spin < TIMED_SPINS; ++spin) times.push_back(answerTime(player, request, "SpinResult"));
    report("spin_answer_ms", percentile(times, 0.5));
}

// From asking for the ranking of the most travelled to having it, over real HTTP, among 30,000 players. The server
// answers no other request while it reads them.
void measureRanking() {
    const TemporaryFolder data;
    {
        server::Database database(data.path() / "server.sqlite", nullptr);
        server::Random random(1);
        database.transaction([&] {
            for (int player = 0; player < RANKED_PLAYERS; ++player)
                database.addPlayer(fmt::format("player {}", player), {.xp = server::Amount::of(random.below(1 << 24))});
        });
    }
    WatchedPlayer player(data.path());
    player.logIn(WatchedPlayer::Login::facebook);
    const HttpRequest request{.url = player.context().injector.get<GameModel>()->leaderboardDataUrl()};
    std::vector<double> times;
    for (int ranking = 0; ranking < TIMED_RANKINGS; ++ranking)
        times.push_back(answerTime(player, request, "LeaderboardData"));
    report("ranking_ms", percentile(times, 0.5));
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
    measureRanking();
    measureCrowdedRequests();
    for (const server::SimulationResult& result : server::simulate(app::shareFolder() / "world", SIMULATED_SPINS, 1)) {
        report(result.destination + "_return_percent", 100 * result.payback);
        report(result.destination + "_hit_percent", 100 * result.hitRate);
    }
}

} // namespace vevizir::bench
