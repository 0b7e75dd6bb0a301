#pragma once

#include "game/model/friend/PlayerVO.h"

namespace vevizir::inline model {

// The rankings of all players.
class LeaderboardModel {
public:
    static constexpr unsigned MAX_RECENT_WINNERS = 10;
    static constexpr unsigned MAX_CLOSEST_PLAYERS = 3;

    PlayerList recentWinners;
    PlayerList closestPlayers;

    // The top hundred, least experience first.
    const PlayerList& leaderboard() const { return _leaderboard; }
    void setLeaderboard(const PlayerList& players);

    // Append unless the list is full, and return its length.
    unsigned addRecentWinner(std::shared_ptr<PlayerVO> player);
    unsigned addClosestPlayer(std::shared_ptr<PlayerVO> player);

private:
    PlayerList _leaderboard;
};

} // namespace vevizir::inline model
