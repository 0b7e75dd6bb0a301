#pragma once

#include "engine/framework/Command.h"
#include "game/model/friend/LeaderboardModel.h"
#include "game/model/user/UserModel.h"
#include "game/service/http/HTTPServiceAbstract.h"

namespace vevizir::social {

class IRecentWinnerDataParser {
public:
    virtual ~IRecentWinnerDataParser() = default;
    virtual void parse(std::string_view answer, LeaderboardModel& model, std::string_view playerFbId) const = 0;
};

// Replaces the recent winners. Fails, with the list as it was, on a refusal and on an answer that it cannot read.
class RecentWinnerDataParser final : public IRecentWinnerDataParser {
public:
    void parse(std::string_view answer, LeaderboardModel& model, std::string_view playerFbId) const override;
};

class IRecentWinnerDataLoaderService {
public:
    virtual ~IRecentWinnerDataLoaderService() = default;
    virtual void requestData(const std::string& url) = 0;
};

// Fetches the recent winners and sends RECENT_WINNER_DATA_RECEIVED. The player is never told of a failure; until a
// first list has arrived, a failed request is repeated a few times.
class RecentWinnerDataLoaderService final : public HTTPServiceAbstract, public IRecentWinnerDataLoaderService {
public:
    void requestData(const std::string& url) override;

private:
    void handleLoadComplete(const std::string& answer) override;
    void handleError(const std::string& reason) override;

    Inject<LeaderboardModel> leaderboard{*this};
    Inject<UserModel> user{*this};
    Inject<IRecentWinnerDataParser> parser{*this};
    std::string _url;
    int _requestCount = 0; // reloads included
    bool _listRead = false;
};

class RequestRecentWinnerDataCommand final : public Command {
    Inject<GameModel> game{*this};
    Inject<IRecentWinnerDataLoaderService> service{*this};
    void execute(const Event&) override;
};

// Maps all of the above, and asks for the first list.
class ConfigureRecentWinnerModuleCommand final : public Command {
    void execute(const Event&) override;
};

} // namespace vevizir::social
