/*
 * Keeps a ranking sorted by experience, and two short lists that stop growing at their limits.
 */
#include "game/model/friend/LeaderboardModel.h"

#include "game/model/util/SortVector.h"

namespace vevizir::inline model {

namespace {

// A player who arrives when the list is full is dropped, and the length stays put: with a limit of
// 3, the fourth call returns 3 again.
unsigned addUpTo(unsigned limit, PlayerList& players, std::shared_ptr<PlayerVO> player) {
    if (players.size() < limit) players.push_back(std::move(player));
    return static_cast<unsigned>(players.size());
}

} // namespace

void LeaderboardModel::setLeaderboard(const PlayerList& players) {
    // The sorted result is stored here, while the caller's list keeps its own order.
    _leaderboard = SortVector::Sort(players, &PlayerVO::xp, SortVector::NUMERIC);
}

unsigned LeaderboardModel::addRecentWinner(std::shared_ptr<PlayerVO> player) {
    return addUpTo(MAX_RECENT_WINNERS, recentWinners, std::move(player));
}

unsigned LeaderboardModel::addClosestPlayer(std::shared_ptr<PlayerVO> player) {
    return addUpTo(MAX_CLOSEST_PLAYERS, closestPlayers, std::move(player));
}

} // namespace vevizir::inline model
