#pragma once

#include "engine/json/Json.h"

#include <string_view>

namespace vevizir::inline service {

// The most entries that the game takes in one list of an answer, where each entry becomes something that it builds,
// shows, fetches or posts. An answer with more is one that cannot be used, whatever else it holds, and nothing of it
// is kept. Each bound holds what an honest server sends, with room to spare.
namespace most {
// Each has a package of its own art; the world holds 8, four to a page of the lobby.
inline constexpr std::size_t DESTINATIONS = 256;
// A player may have thousands waiting; the local server keeps 20 at most.
inline constexpr std::size_t GIFTS = 20'000;
// A social network lets a player have 5,000 friends.
inline constexpr std::size_t FRIENDS = 10'000;
// The top players and recent winners: the local server names 100 and 10.
inline constexpr std::size_t RANKED_PLAYERS = 1'000;
// Boosters, souvenirs and currency packages on sale, and the frequent flyer programmes: the world has fewer than 60.
inline constexpr std::size_t CATALOGUE = 1'000;
} // namespace most

// The list or object itself; throws a Failure naming `what` when it has more than `most` entries or members. An absent
// or null one has none.
const Json& atMost(const Json& list, std::size_t most, std::string_view what);

} // namespace vevizir::inline service
