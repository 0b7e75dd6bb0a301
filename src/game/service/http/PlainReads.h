#pragma once

#include "engine/net/HttpLoader.h"
#include "game/model/game/GameModel.h"

#include <span>

namespace vevizir::inline service {

// An endpoint that the server only reads for: sent twice, it does no harm. `setting` is where the configuration names
// it, within GameData.
struct PlainRead {
    const char* setting;
    Address GameModel::*address;
};

// The one list of them. libcurl sends a request again, unasked, when a connection that it reused closes before any
// answer, so every other request to the game server goes on a connection of its own: a new endpoint is safe until it
// is named here.
std::span<const PlainRead> plainReads();

// Whether the game server may act on the request, so that it must reach the server once at most: every POST, and every
// GET but one to a plain read.
bool mayAct(const HttpRequest& request, const GameModel& game);

} // namespace vevizir::inline service
