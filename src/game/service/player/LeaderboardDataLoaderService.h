/*
 * Connects three steps: the command passes the address from GameModel to the service, the service
 * requests it, and the parser puts the answer into LeaderboardModel, after which an event tells
 * the rest of the game.
 */
#pragma once

#include "engine/framework/Command.h"
#include "game/model/friend/LeaderboardModel.h"
#include "game/service/http/HTTPServiceAbstract.h"

namespace vevizir::inline service {

class ILeaderboardDataParser {
public:
    virtual ~ILeaderboardDataParser() = default;
    virtual void parse(std::string_view answer, LeaderboardModel& model) const = 0;
};

// Replaces the top ranking.
class LeaderboardDataParser final : public ILeaderboardDataParser {
public:
    void parse(std::string_view answer, LeaderboardModel& model) const override;
};

class ILeaderboardDataLoaderService {
public:
    virtual ~ILeaderboardDataLoaderService() = default;
    // The result arrives later through the event; nothing is returned here.
    virtual void requestData(const std::string& leaderboardUrl) = 0;
};

// Fetches the top ranking of all players and sends LEADERBOARD_DATA_RECEIVED.
class LeaderboardDataLoaderService final : public HTTPServiceAbstract, public ILeaderboardDataLoaderService {
public:
    void requestData(const std::string& leaderboardUrl) override { request(leaderboardUrl); }

private:
    void handleLoadComplete(const std::string& answer) override;

    Inject<LeaderboardModel> leaderboard{*this};
    Inject<ILeaderboardDataParser> parser{*this};
};

// The event's content is ignored, and the address is read from GameModel at each execution, so a
// changed one takes effect with the next request.
class RequestLeaderboardDataCommand final : public Command {
    Inject<GameModel> game{*this};
    Inject<ILeaderboardDataLoaderService> service{*this};
    void execute(const Event&) override { service->requestData(game->leaderboardDataUrl()); }
};

} // namespace vevizir::inline service
