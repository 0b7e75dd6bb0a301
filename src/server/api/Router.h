#pragma once

#include "server/api/Game.h"

namespace vevizir::server {

constexpr const char* CONFIGURATION_PATH = "/game/game_config.json";

// How an endpoint is asked, and whether the server acts on it. A client may send a plain read twice unharmed, and
// nothing else.
enum class Asking { plainRead, actingGet, post };

struct Endpoint {
    std::string setting; // where the configuration names the path, within GameData
    Asking asking;
    std::string path;
};

// Every endpoint, as the configuration names it.
std::vector<Endpoint> endpoints();

// Answers any request. One to an endpoint is a single transaction, committed before this returns.
Response route(Game& game, const Request& request);

} // namespace vevizir::server
