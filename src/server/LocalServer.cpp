/*
 * Runs the game server and gives its host a way to look into it and steer it. Requests arrive on
 * the HTTP server's threads, go through the router to the shared Game, and are kept if recording
 * is on. The host's calls reach the same Game directly: those that read or change the player go
 * through withLastPlayer, which takes the game's lock and opens a transaction. The queue of forced
 * spins and the list of requests are guarded by that same lock.
 */
#include "server/LocalServer.h"

#include "server/api/Router.h"
#include "server/http/HttpServer.h"
#include "server/rules/Gifts.h"
#include "server/rules/Progress.h"
#include "server/rules/Reels.h"

#include <fmt/format.h>

#include <algorithm>

namespace vevizir::server {
namespace {

// Parameters whose values are replaced by "*" before a request is kept. A new parameter that
// carries a secret has to be added here, since names not listed are recorded as they came.
constexpr const char* SECRET_PARAMETERS[] = {"access_token",
                                             "authenticity_token",
                                             "access_code",
                                             "purchase_token",
                                             "signed_request",
                                             "json_data",
                                             "wd",
                                             "xw",
                                             "tw",
                                             "p"};

// Applies the set fields in a fixed order, because later ones build on earlier ones: xp overrides
// level, miles come after the status that resets them, and the "one spin before" switches use the
// level and status just reached.
void apply(const PlayerChange& change, Play& play) {
    Player& player = play.player;
    if (change.coins) player.coins = Amount::of(*change.coins);
    if (change.tokens) player.tokens = std::llround(*change.tokens);
    // Levels count from 1 and the vector from 0, so level 1 reads entry 0; at() throws for a level
    // the world does not have.
    if (change.level) player.xp = play.world.levels.at(*change.level - 1).minXp;
    if (change.xp) player.xp = Amount::of(*change.xp);
    if (change.frequentFlyerStatus) {
        const std::vector<Programme>& programmes = play.world.programmes;
        const auto found = std::ranges::find(programmes, *change.frequentFlyerStatus, &Programme::status);
        if (found == programmes.end()) throw std::runtime_error("there is no status " + *change.frequentFlyerStatus);
        // The programme is held as its position in the list. The new period starts now with no
        // miles, which is why miles are set only afterwards.
        player.flyer = {static_cast<int>(found - programmes.begin()), play.now, Amount()};
    }
    if (change.miles) player.flyer.miles = Amount::of(*change.miles);
    if (change.firstTimer) player.firstTimer = *change.firstTimer;

    const Amount leastBet = play.world.economy.betAmounts.front();
    // One smallest bet short of the level's end: with maxXp 1000 and a least bet of 50, the player
    // stands at 950.
    if (change.oneSpinBeforeLevelUp) player.xp = play.level().maxXp - leastBet;
    // At the highest status there is no next programme, and the switch does nothing.
    if (const Programme* next = nextProgramme(play); next && change.oneSpinBeforeUpgrade)
        player.flyer.miles = next->requiredMiles - leastBet;
}

} // namespace

// The server is bound to this object's address, so Parts must stay where it was made; LocalServer
// holds it by pointer. The game and the request list are built before the server that uses them.
struct LocalServer::Parts {
    explicit Parts(const ServerOptions& options)
        : game(options), http(options.host, options.port, std::bind_front(&Parts::serve, this)) {}

    Response serve(const Request& request) {
        // Answered first, because the record also tells whether the request was refused.
        Response response = route(game, request);
        if (game.options.recordRequests) record({request.method, request.path, request.parameters, response.refused});
        return response;
    }

    void record(ReceivedRequest request) {
        for (const char* name : SECRET_PARAMETERS) {
            // Tested with contains, as operator[] alone would add the name to requests that never
            // had it.
            if (request.parameters.contains(name)) request.parameters[name] = "*";
        }
        const std::scoped_lock lock(game.lock);
        requests.push_back(std::move(request));
    }

    // Runs the work as the player who logged in last. The lock is held throughout, so the work
    // sees no change by a request that takes the same lock.
    void withLastPlayer(const std::function<void(Play&)>& work) {
        const std::scoped_lock lock(game.lock);
        if (!game.lastLoggedIn) throw std::runtime_error("nobody has logged in");
        game.database.transaction([&] { game.playAs(*game.lastLoggedIn, work); });
    }

    Game game;
    std::vector<ReceivedRequest> requests;
    HttpServer http; // last, so that its threads end before what they use
};

LocalServer::LocalServer(ServerOptions options) : _parts(std::make_unique<Parts>(options)) {}

LocalServer::~LocalServer() = default;

// Asked of the HTTP server and not of the options, where 0 stands for a free port yet to be
// chosen.
int LocalServer::port() const {
    return _parts->http.port();
}

std::string LocalServer::origin() const {
    return fmt::format("http://{}:{}", _parts->game.options.host, port());
}

std::string LocalServer::configUrl() const {
    return origin() + CONFIGURATION_PATH;
}

void LocalServer::forceNextSpin(const Stops& stops) {
    const std::scoped_lock lock(_parts->game.lock);
    _parts->game.forcedSpins.emplace_back(stops);
}

void LocalServer::forceNextSpin(Outcome outcome) {
    const std::scoped_lock lock(_parts->game.lock);
    _parts->game.forcedSpins.emplace_back(outcome);
}

Stops LocalServer::findStops(int destination, Outcome outcome) const {
    const Destination* found = _parts->game.world.findDestination(destination);
    if (!found || found->comingSoon) throw std::runtime_error("that destination has no machine");
    return server::findStops(found->machine, outcome, found->machine.lineCount());
}

PlayerSummary LocalServer::player() const {
    PlayerSummary summary;
    _parts->withLastPlayer([&](Play& play) {
        const Player& player = play.player;
        // Copied out while the lock is held, so the summary stays valid after the player changes.
        // Destination 0 means none was opened and has no stay to look up, hence the test before
        // at().
        summary = {.id = player.id,
                   .coins = player.coins.value(),
                   .tokens = static_cast<double>(player.tokens),
                   .xp = player.xp.value(),
                   .level = play.level().index,
                   .frequentFlyerStatus = play.programme().status,
                   .miles = player.flyer.miles.value(),
                   .destination = player.destination,
                   .freeSpins = player.destination == 0 ? 0 : player.stays.at(player.destination).freeSpins.left,
                   .payments = _parts->game.database.paymentsOf(player.id)};
    });
    return summary;
}

void LocalServer::changePlayer(const PlayerChange& change) {
    _parts->withLastPlayer([&](Play& play) { apply(change, play); });
}

void LocalServer::sendGift(GiftKind kind, bool fromFriend) {
    _parts->withLastPlayer([&](Play& play) {
        // Each waiting gift is from another friend, as long as there are enough of them.
        const auto sender = std::ranges::find_if(play.world.friends, [&](const Friend& person) {
            return person.installed && std::ranges::count(play.player.gifts, person.id, &FreeGift::sender) == 0;
        });
        // With fromFriend false, or when each installed friend already has a gift waiting, the
        // gift is given without a sender.
        receiveGift(play, kind, fromFriend && sender != play.world.friends.end() ? &*sender : nullptr);
    });
}

void LocalServer::offerPromotion(const Promotion& promotion) {
    _parts->withLastPlayer([&](Play& play) {
        play.player.waitingRewards.push_back(
            {play.newId(), promotion.title, promotion.coins, promotion.tokens, promotion.miles});
    });
}

// Returns a copy made under the lock, as the server's threads may append at any time.
std::vector<ReceivedRequest> LocalServer::requests() const {
    const std::scoped_lock lock(_parts->game.lock);
    return _parts->requests;
}

void LocalServer::forgetRequests() {
    const std::scoped_lock lock(_parts->game.lock);
    _parts->requests.clear();
}

} // namespace vevizir::server
