#pragma once

#include "server/LocalServer.h"
#include "server/http/Assets.h"
#include "server/storage/Database.h"

#include <deque>
#include <variant>

namespace vevizir::server {

// What lives as long as the server does. Apart from `world` and `assets`, it is used under `lock` only.
struct Game {
    explicit Game(const ServerOptions& options);

    Time now() const;

    // Loads a player, lets `work` apply the rules and stores the outcome. To be called within a transaction.
    void playAs(int playerId, const std::function<void(Play&)>& work);

    Stops nextStops(const Machine& machine, int lines);

    const ServerOptions options;
    const std::shared_ptr<const World> readWorld; // shared with the servers that share the options' cache
    const World& world;
    const std::shared_ptr<AssetVersions> assetVersions;
    Assets assets;

    std::mutex lock;
    Database database;
    Random random;
    std::deque<std::variant<Stops, Outcome>> forcedSpins;
    std::optional<int> lastLoggedIn;
};

} // namespace vevizir::server
