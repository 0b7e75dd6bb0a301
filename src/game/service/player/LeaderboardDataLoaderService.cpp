/*
 * Fills LeaderboardModel from a loaded ranking and then announces it, with guarded around both so
 * that a failed parse sends no event.
 */
#include "game/service/player/LeaderboardDataLoaderService.h"

#include "game/event/ClientEvent.h"
#include "game/service/http/AnswerBounds.h"

namespace vevizir::inline service {

void LeaderboardDataParser::parse(std::string_view answer, LeaderboardModel& model) const {
    // The length is checked before a single player is converted, and the model is set last, so an
    // over-long ranking leaves the old one standing.
    const Json ranking = atMost(readAnswer(answer)["LeaderboardData"], most::RANKED_PLAYERS, "top players");
    model.setLeaderboard(ranking.map([](const Json& player) { return PlayerVO::fromJson(player); }));
}

void LeaderboardDataLoaderService::handleLoadComplete(const std::string& answer) {
    guarded([&] {
        parser->parse(answer, *leaderboard);
        contextBus.send(ClientEvent::LEADERBOARD_DATA_RECEIVED);
    });
}

} // namespace vevizir::inline service
