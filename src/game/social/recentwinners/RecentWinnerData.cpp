/*
 * Fetches the recent winners over HTTP and puts them in the leaderboard model. The configuring
 * command maps the service, the parser and the request command, then sends the first request
 * event, whose command gives the service its URL. An answer passes through the parser into the
 * model before the received event goes out, while an error may repeat the request.
 */
#include "game/social/recentwinners/RecentWinnerData.h"

#include "engine/core/Log.h"
#include "game/event/FeatureEvents.h"
#include "game/service/http/AnswerBounds.h"

namespace vevizir::social {

namespace {

constexpr int MAX_FIRST_REQUESTS = 5;

// The entries of a list, or the values of an object.
Json::List valuesOf(const Json& collection) {
    Json::List values(collection.begin(), collection.end());
    for (const auto& [name, value] : collection.members()) values.push_back(value);
    return values;
}

} // namespace

void RecentWinnerDataParser::parse(std::string_view answer, LeaderboardModel& model,
                                   std::string_view playerFbId) const {
    PlayerList winners;
    for (const Json& record :
         valuesOf(atMost(readAnswer(answer)["RecentWinnerData"], most::RANKED_PLAYERS, "recent winners"))) {
        PlayerVO& winner = *winners.emplace_back(PlayerVO::fromJson(record, "level"));
        winner.recentWin = record["recentWin"].number();
        // Without the test for an empty id, a winner who has none would match a player who has
        // none.
        winner.isYou = !playerFbId.empty() && winner.fbId == playerFbId;
    }

    // Cleared after the whole answer has been read, so that an exception on the way here keeps the
    // old list.
    model.recentWinners.clear();
    for (const auto& winner : winners) model.addRecentWinner(winner);
}

void RecentWinnerDataLoaderService::requestData(const std::string& url) {
    _url = url;
    ++_requestCount;
    request(_url);
}

void RecentWinnerDataLoaderService::handleLoadComplete(const std::string& answer) {
    trace("RECENT WINNER DATA LOADED SUCCESSFULLY");
    guardedSilently([&] {
        parser->parse(answer, *leaderboard, user->fbId);
        _listRead = true;
        contextBus.send(RecentWinnerEvent::RECENT_WINNER_DATA_RECEIVED);
    });
}

void RecentWinnerDataLoaderService::handleError(const std::string& reason) {
    trace("RECENT WINNER LOAD ERROR: {}", reason);
    // Each repeat is counted by requestData: failures of requests 1 to 4 lead to another one, that
    // of the fifth does not.
    if (!_listRead && _requestCount < MAX_FIRST_REQUESTS) requestData(_url);
}

void RequestRecentWinnerDataCommand::execute(const Event&) {
    trace("REQUESTING RECENT WINNER DATA");
    service->requestData(game->recentWinnerDataUrl());
}

void ConfigureRecentWinnerModuleCommand::execute(const Event&) {
    injector().mapSingleton<IRecentWinnerDataLoaderService, RecentWinnerDataLoaderService>();
    injector().mapSingleton<IRecentWinnerDataParser, RecentWinnerDataParser>();
    contextBus.map(row<RequestRecentWinnerDataCommand>(RecentWinnerEvent::REQUEST_RECENT_WINNER_DATA));
    // Comes after the mappings, which the command run by this event relies on.
    contextBus.send(RecentWinnerEvent::REQUEST_RECENT_WINNER_DATA);
}

} // namespace vevizir::social
