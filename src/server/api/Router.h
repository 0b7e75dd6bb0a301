#pragma once

#include "server/api/Game.h"

namespace vevizir::server {

constexpr const char* CONFIGURATION_PATH = "/game/game_config.json";

// Answers any request. One to an endpoint is a single transaction, committed before this returns.
Response route(Game& game, const Request& request);

} // namespace vevizir::server
