/*
 * Holds what a server keeps for its whole life, and runs a request's rules on a player. playAs
 * loads the player, lets the rules change it in memory and then stores it, while nextStops
 * supplies the stops of a spin.
 */
#include "server/api/Game.h"

#include "server/rules/Reels.h"

namespace vevizir::server {
namespace {

std::filesystem::path databaseFile(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    return dataFolder / "server.sqlite";
}

std::shared_ptr<const World> readWorldOf(const ServerOptions& options) {
    const std::filesystem::path folder = options.shareFolder / "world";
    return options.worlds ? options.worlds->read(folder, options.disk)
                          : std::make_shared<const World>(World::load(folder, options.disk));
}

} // namespace

// Members are initialised in the order of their declaration, so readWorld must stay ahead of
// world, which refers into it, and world and assetVersions ahead of assets.
Game::Game(const ServerOptions& options)
    : options(options), readWorld(readWorldOf(options)), world(*readWorld),
      assetVersions(options.assetVersions ? options.assetVersions : std::make_shared<AssetVersions>()),
      assets(options.shareFolder / "assets", world, *assetVersions, options.disk),
      database(databaseFile(options.dataFolder), options.disk), random(options.seed.value_or(std::random_device()())) {}

Time Game::now() const {
    return std::chrono::system_clock::to_time_t(options.clock());
}

void Game::playAs(int playerId, const std::function<void(Play&)>& work) {
    Player player = database.loadPlayer(playerId);
    Play play{world, player, now(), random, [this] { return database.newId(); }};
    work(play);
    // Not reached when `work` throws, so a refused request does not store its half-changed player.
    database.savePlayer(player);
}

Stops Game::nextStops(const Machine& machine, int lines) {
    // Forced spins go first, oldest first, and each serves once; random stops are drawn only when
    // none is left.
    if (forcedSpins.empty()) return drawStops(machine, random);
    const auto forced = forcedSpins.front();
    forcedSpins.pop_front();
    const Outcome* outcome = std::get_if<Outcome>(&forced);
    return outcome ? findStops(machine, *outcome, lines) : std::get<Stops>(forced);
}

} // namespace vevizir::server
